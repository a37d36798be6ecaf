/*
 * Builds a shake as a list of offsets that begins and ends at zero, so a value moved along it
 * returns to where it was. Build draws a random first direction and derives each later one from
 * the one before. Nothing is kept between calls except the state of the random generator.
 */
#include "platform/tween/ShakePath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/random/Random.h"

namespace engine {

namespace {

int ActiveAxisCount(const glm::bvec3& axes) { return int(axes.x) + int(axes.y) + int(axes.z); }

}  // namespace

std::vector<glm::vec3> ShakePath::Build(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                        bool fadeOut) {
    const int shakes = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const glm::bvec3 axes = glm::notEqual(strength, glm::vec3(0.0f));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<glm::vec3> offsets{glm::vec3(0.0f)};
    if (ActiveAxisCount(axes) == 0) {
        // The same point count as a moving shake: two zeros plus the shakes. Returning here also
        // keeps RandomDirection from looping forever with no active axis.
        offsets.resize(static_cast<std::size_t>(shakes) + 2, glm::vec3(0.0f));
        return offsets;
    }
    glm::vec3 direction = RandomDirection(axes);
    for (int i = 0; i < shakes; ++i) {
        if (i > 0) {
            direction = NextDirection(direction, axes, spread);
        }
        // With 5 shakes the factors are 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        offsets.push_back(direction * strength * fade);
    }
    offsets.emplace_back(0.0f);
    return offsets;
}

// Uniform over the unit sphere (or circle, or the two ends of a line) of the active axes.
glm::vec3 ShakePath::RandomDirection(const glm::bvec3& axes) {
    for (;;) {
        const glm::vec3 v(axes.x ? Random::Range(-1.0f, 1.0f) : 0.0f, axes.y ? Random::Range(-1.0f, 1.0f) : 0.0f,
                          axes.z ? Random::Range(-1.0f, 1.0f) : 0.0f);
        const float length = glm::length(v);
        // Draws outside the unit ball are repeated, since they would favour the corners of the
        // cube; so are tiny ones, which divide badly.
        if (length > 1e-3f && length <= 1.0f) {
            return v / length;
        }
    }
}

glm::vec3 ShakePath::NextDirection(const glm::vec3& previous, const glm::bvec3& axes, float randomness) {
    const glm::vec3 back = -previous;
    glm::vec3 axis;
    switch (ActiveAxisCount(axes)) {
    case 1:
        return back;
    case 2:
        // Turning about the still axis keeps the direction in the plane of the moving ones.
        axis = glm::vec3(!axes.x, !axes.y, !axes.z);
        break;
    default:
        // The axis is perpendicular to previous, so the whole angle counts as deviation from the
        // reverse. Nearly parallel draws give no usable axis.
        do {
            axis = glm::cross(previous, RandomDirection(axes));
        } while (glm::length(axis) < 1e-3f);
        axis = glm::normalize(axis);
        break;
    }
    const float angle = glm::radians(Random::Range(-randomness, randomness));
    return glm::normalize(glm::angleAxis(angle, axis) * back);
}

}  // namespace engine
