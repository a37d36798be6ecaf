#pragma once
#include <tuple>
#include <vector>

#include "platform/records/RecordField.h"
#include "persistence/CarUnlock.h"

// The root object of the stored car collection.
struct CarUnlockHolder {
    std::vector<CarUnlock> unlocks;

    static constexpr auto Fields() { return std::tuple{engine::Field("unlocks", &CarUnlockHolder::unlocks)}; }
};
