/*
 * Translates between key codes and their names in both directions. Letters and digits are computed
 * from their place in the enum, and the remaining keys come from one table that both functions
 * search, so a key added there works both ways.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

constexpr std::array<NamedKey, 7> kSpecialKeys{{
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Return", KeyCode::Return},
}};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') {
            // 'C' is two after 'A', so it becomes the code two after KeyCode::A. This needs the
            // enum to list the letters without gaps, and the digits likewise.
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        }
        if (c >= '0' && c <= '9') {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        }
        // Names are case-sensitive, so "a" is refused.
        return std::nullopt;
    }
    for (const auto& k : kSpecialKeys) {
        if (k.name == name) {
            return k.key;
        }
    }
    return std::nullopt;
}

std::string KeyName(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
    }
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
    }
    for (const auto& named : kSpecialKeys) {
        if (named.key == key) {
            return std::string(named.name);
        }
    }
    // KeyFromName does not accept this name, so it can't be turned back into a key.
    return "None";
}

}  // namespace engine
