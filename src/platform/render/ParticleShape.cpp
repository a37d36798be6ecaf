/*
 * Picks a random birth point and unit direction for the chosen shape, then scales, turns and
 * offsets the result into emitter space.
 */
#include "platform/render/ParticleShape.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/random/Random.h"
#include "platform/scene/Euler.h"

namespace engine {
namespace {

// Uniform z with a uniform angle covers the sphere evenly; max() keeps rounding from giving sqrt a
// negative.
glm::vec3 RandomDirection() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float a = Random::Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

ParticleShape::Sample DrawSphere(float radius) {
    const glm::vec3 direction = RandomDirection();
    // The cube root evens out the volume: a draw of 0.125 lands at half the radius, which encloses
    // an eighth of it.
    return {direction * radius * std::cbrt(Random::Value()), direction};
}

ParticleShape::Sample DrawCone(float radius, float angleDegrees) {
    const float a = Random::Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(Random::Value());  // even over the disc
    const glm::vec2 onDisc(r * std::cos(a), r * std::sin(a));
    // The clamp stops short of 90 degrees, where the tangent blows up.
    const float spread = std::tan(glm::radians(glm::clamp(angleDegrees, 0.0f, 89.0f)));
    return {glm::vec3(onDisc * radius, 0.0f), glm::normalize(glm::vec3(onDisc * spread, 1.0f))};
}

ParticleShape::Sample DrawBox() {
    return {glm::vec3(Random::Value(), Random::Value(), Random::Value()) - 0.5f, glm::vec3(0, 0, 1)};
}

}  // namespace

ParticleShape::Sample ParticleShape::Draw() const {
    if (!enabled) {
        return {};
    }
    Sample sample = type == ParticleShapeType::Sphere ? DrawSphere(radius)
                    : type == ParticleShapeType::Cone ? DrawCone(radius, angle)
                                                      : DrawBox();
    const glm::quat turn = Euler::ToQuat(rotation);
    // Scaling must precede the turn to follow the shape's own axes; the direction stays unscaled,
    // hence unit length.
    sample.position = turn * (sample.position * scale) + position;
    sample.direction = turn * sample.direction;
    return sample;
}

}  // namespace engine
