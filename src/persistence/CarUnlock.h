/*
 * Holds one car's saved progress and lists its members for the record code, so a new member is
 * stored only if it is added to that list too.
 */
#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/records/RecordField.h"

// The player's stored state of one car of the collection.
struct CarUnlock {
    std::string name;
    std::int32_t tier = 0;
    std::int32_t maxTier = 0;
    bool selected = false;
    std::int32_t selectedTier = 0;

    // Tier 0 is also the default, so a fresh record starts locked.
    bool IsLocked() const { return tier == 0; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("name", &CarUnlock::name), engine::Field("tier", &CarUnlock::tier),
                          engine::Field("maxTier", &CarUnlock::maxTier), engine::Field("selected", &CarUnlock::selected),
                          engine::Field("selectedTier", &CarUnlock::selectedTier)};
    }
};
