#pragma once
#include <cstdint>
#include <memory>

class MaterialSwapData;

// A swap set that the level draws at random, with a chance in proportion to its weight.
struct WeightedMaterialSwap {
    std::shared_ptr<MaterialSwapData> data;
    std::int32_t weight = 0;
};
