#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// How the cars of a shop page are obtained.
enum class UNLOCK_TYPE : std::int32_t {
    None = 0,
    Coins = 1,   // bought with coins at the page's price
    Video = 2,   // the shop shows its video element; nothing in the game unlocks these
    Weekly = 3,  // handed out one by one as the daily reward's prize
};

constexpr std::string_view UnlockTypeName(UNLOCK_TYPE type) {
    switch (type) {
        case UNLOCK_TYPE::Coins:
            return "Coins";
        case UNLOCK_TYPE::Video:
            return "Video";
        case UNLOCK_TYPE::Weekly:
            return "Weekly";
        case UNLOCK_TYPE::None:
            break;
    }
    return "None";
}

// The type with that name ("None", "Coins", "Video", "Weekly"); none for any other text.
constexpr std::optional<UNLOCK_TYPE> ParseUnlockType(std::string_view name) {
    for (UNLOCK_TYPE type : {UNLOCK_TYPE::None, UNLOCK_TYPE::Coins, UNLOCK_TYPE::Video, UNLOCK_TYPE::Weekly}) {
        if (UnlockTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}
