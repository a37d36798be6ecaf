#pragma once
#include <filesystem>
#include <fstream>
#include <cstddef>
#include <deque>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Analytics events of this run: each is appended as one JSON line to a file, so a session can be read back
// after the game has closed; the latest ones are also kept in memory for the game's state, and a count of all.
class AnalyticsLog {
public:
    explicit AnalyticsLog(std::filesystem::path path);

    // `name` is left out of the line when empty. The line carries the device time in seconds.
    void Append(std::string_view kind, std::string_view name, const nlohmann::json& parameters);

    // The latest events, oldest first: a long session must not hold every event it ever sent.
    static constexpr std::size_t kKeptEvents = 200;
    const std::deque<nlohmann::json>& Events() const { return events_; }
    std::size_t Count() const { return count_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    void Write(const nlohmann::json& event);
    void GiveUpWriting(std::string_view why);

    std::filesystem::path path_;
    std::ofstream file_;
    bool writeFailed_ = false;
    std::deque<nlohmann::json> events_;
    std::size_t count_ = 0;
};

}  // namespace engine
