#pragma once
#include <tuple>
#include <vector>

#include "platform/records/RecordField.h"

// Field coin spawn chance per cleared tuft and its growth per tuft, both indexed by stage difficulty.
struct CoinSpawnerConfig {
    std::vector<float> probabilities;
    std::vector<float> increasePerSnow;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("probabilities", &CoinSpawnerConfig::probabilities),
                          engine::Field("increasePerSnow", &CoinSpawnerConfig::increasePerSnow)};
    }
};
