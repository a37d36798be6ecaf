#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A stored preference is either a 64-bit integer or a text; the two are distinct types.
using PreferenceValue = std::variant<std::int64_t, std::string>;

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    bool operator==(const PreferenceEntry&) const = default;
};

}  // namespace engine
