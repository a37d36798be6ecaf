#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/records/RecordField.h"

// One premade level: its stage identifiers in play order and, for challenge levels, the snow look.
struct PremadeLevelSimple {
    std::vector<std::int32_t> stageIds;
    std::int32_t snowType = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("stageIds", &PremadeLevelSimple::stageIds),
                          engine::Field("snowType", &PremadeLevelSimple::snowType)};
    }
};
