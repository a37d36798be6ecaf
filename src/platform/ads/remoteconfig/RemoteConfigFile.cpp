/*
 * Reads the configuration object from disk and separates its timestamp from the remote keys.
 * TakeTimestamp also serves values set at run time, so both sources follow the same rules.
 */
#include "platform/ads/remoteconfig/RemoteConfigFile.h"

#include <cmath>
#include <string>

#include "platform/records/JsonObjectFile.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace engine {

RemoteConfigFile::Contents RemoteConfigFile::Read(const std::filesystem::path& path) {
    Contents contents;
    if (path.empty()) {
        return contents;
    }
    auto file = JsonObjectFile::Read(path);
    if (!file) {
        Log::Warning("remote configuration " + path.string() + " ignored: " + file.Error());
        return contents;
    }
    contents.values = std::move(file).Value();
    // Also strips the key from contents.values, so the values are left with remote keys only.
    contents.timestamp = TakeTimestamp(contents.values, path.string());
    return contents;
}

// A stamp of 12.9 gives 12, while the text "12" gives a warning and no value.
std::optional<std::int64_t> RemoteConfigFile::TakeTimestamp(nlohmann::json& values, std::string_view where) {
    const auto found = values.find("timestamp");
    if (found == values.end()) {
        return std::nullopt;
    }
    // Copied because the erase below invalidates the iterator. Erasing comes before the checks, so
    // a rejected timestamp does not stay behind as a remote key.
    const nlohmann::json stamp = *found;
    values.erase(found);
    if (!stamp.is_number()) {
        Log::Warning("remote configuration " + std::string(where) + ": \"timestamp\" is a " + stamp.type_name() +
                     ", not a number of seconds; ignored");
        return std::nullopt;
    }
    // The server time is shifted and added to later; readings past the clocks' range would overflow.
    if (std::fabs(stamp.get<double>()) > static_cast<double>(Clock::kMaxSeconds)) {
        Log::Warning("remote configuration " + std::string(where) + ": \"timestamp\" " + stamp.dump() +
                     " is past the clocks' range of " + std::to_string(Clock::kMaxSeconds) + " seconds; ignored");
        return std::nullopt;
    }
    // Fractions are dropped.
    return stamp.is_number_integer() ? stamp.get<std::int64_t>() : static_cast<std::int64_t>(stamp.get<double>());
}

}  // namespace engine
