#pragma once
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/records/RecordField.h"

// Which ground tints may be chosen, one switch per tint, from the remote configuration.
struct GroundColors {
    std::vector<std::int32_t> values;

    static constexpr auto Fields() { return std::tuple{engine::Field("values", &GroundColors::values)}; }
};
