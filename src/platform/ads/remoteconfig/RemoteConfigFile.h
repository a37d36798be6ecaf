#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The remote configuration the local service serves: a file holding one JSON object of remote keys,
// plus an optional "timestamp" (whole seconds) telling when the server sent it.
class RemoteConfigFile {
public:
    // What the game's operator serves, in the content folder: used when no other file is named.
    static constexpr const char* kServedFileName = "remote_config.json";

    struct Contents {
        nlohmann::json values = nlohmann::json::object();
        std::optional<std::int64_t> timestamp;
    };

    // An empty path means there is no file. A file that cannot be used is one warning; either way the
    // values are then empty and the game's defaults apply.
    static Contents Read(const std::filesystem::path& path);

    // Removes "timestamp" from `values` and returns it; a timestamp that is not a number, or is past the
    // clocks' range (Clock::kMaxSeconds), is a warning naming `where` and is dropped.
    static std::optional<std::int64_t> TakeTimestamp(nlohmann::json& values, std::string_view where);
};

}  // namespace engine
