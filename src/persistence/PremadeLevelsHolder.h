#pragma once
#include <tuple>
#include <vector>

#include "persistence/PremadeLevelSimple.h"
#include "platform/records/RecordField.h"

// The root object of a premade level list in the remote configuration.
struct PremadeLevelsHolder {
    std::vector<PremadeLevelSimple> premades;

    static constexpr auto Fields() { return std::tuple{engine::Field("premades", &PremadeLevelsHolder::premades)}; }
};
