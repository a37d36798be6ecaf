#pragma once
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Analytics events of this run: each is kept in memory and appended as one JSON line to a file,
// so a session can be read back after the game has closed.
class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path path);

    // `name` is left out of the line when empty. The line carries the device time in seconds.
    void Append(std::string_view kind, std::string_view name, const nlohmann::json& parameters);

    const std::vector<nlohmann::json>& Events() const { return events_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    void Write(const nlohmann::json& event);
    void GiveUpWriting(std::string_view why);

    std::filesystem::path path_;
    std::ofstream file_;
    bool writeFailed_ = false;
    std::vector<nlohmann::json> events_;
};

}  // namespace engine
