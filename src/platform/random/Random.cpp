/*
 * Draws every value from one engine, seeded from the system's random device on first use;
 * distributions are built per call, so the engine holds all the state that Seed has to reset.
 */
#include "platform/random/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

float Random::Value() {
    // 24 bits of randomness over 2^24 makes 1.0 reachable, as an inclusive range needs.
    std::uniform_int_distribution<std::uint32_t> bits(0, 1u << 24);
    return static_cast<float>(bits(Engine())) / static_cast<float>(1u << 24);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // This distribution includes both ends, so Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
