#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one random source of the game; --seed makes a run repeatable.
class Random {
public:
    static void Seed(std::uint64_t seed) { Engine().seed(seed); }
    // Uniform in [0, 1] inclusive.
    static float Value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static std::mt19937_64& Engine();
};

}  // namespace engine
