#pragma once
#include <tuple>
#include <vector>

#include "platform/records/RecordField.h"

// Snowman spawn chance per cleared tuft, indexed by stage difficulty.
struct SnowmanConfig {
    std::vector<float> probabilities;

    static constexpr auto Fields() { return std::tuple{engine::Field("probabilities", &SnowmanConfig::probabilities)}; }
};
