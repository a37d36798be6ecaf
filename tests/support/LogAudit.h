#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// Reads what a game wrote to its log (and to its stderr, where sanitizers report) since the audit began,
// and sorts out the lines that say something went wrong.
class LogAudit {
public:
    // Starts at the current end of `file`: earlier runs on the same data folder are not this run's.
    explicit LogAudit(std::filesystem::path file);

    // Reads the lines added since the last call.
    void ReadNew();

    // Error lines (and sanitizer reports) that contain none of `expected`, in the order written.
    std::vector<std::string> Unexpected(const std::vector<std::string>& expected) const;
    // Every warning text with how often it came.
    const std::map<std::string, int>& Warnings() const { return warnings_; }

private:
    std::filesystem::path file_;
    std::uintmax_t offset_ = 0;
    std::string partial_;  // a line the game had not finished writing
    std::vector<std::string> errors_;
    std::map<std::string, int> warnings_;

    void Take(const std::string& line);
};

}  // namespace testing_support
