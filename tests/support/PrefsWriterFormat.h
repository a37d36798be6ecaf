#pragma once
#include <string>

// What the prefs_writer helper writes at step i, shared with the test that checks it.
// Each step writes one large text (several database pages, so a torn write would show) and then
// the number of steps done so far.
namespace prefs_writer {

inline constexpr const char* kStepsKey = "steps done";

inline std::string Key(long step) { return "key " + std::to_string(step); }

inline std::string Value(long step) {
    std::string value = "value " + std::to_string(step) + ":";
    while (value.size() < 20000) {
        value += std::to_string(step * 7919 + static_cast<long>(value.size()));
    }
    return value;
}

}  // namespace prefs_writer
