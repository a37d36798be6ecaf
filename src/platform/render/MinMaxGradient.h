#pragma once
#include <glm/glm.hpp>

#include "platform/random/Random.h"

namespace engine {

// A particle colour that is one constant or a random blend between two colours.
struct MinMaxGradient {
    glm::vec4 min{1.0f};
    glm::vec4 max{1.0f};

    MinMaxGradient() = default;
    MinMaxGradient(const glm::vec4& constant) : min(constant), max(constant) {}  // NOLINT: reads as a constant
    MinMaxGradient(const glm::vec4& a, const glm::vec4& b) : min(a), max(b) {}

    glm::vec4 Evaluate() const { return min == max ? min : glm::mix(min, max, Random::Value()); }
};

}  // namespace engine
