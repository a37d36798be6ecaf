#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Euler angles in degrees, applied roll (Z) first, then pitch (X), then yaw (Y).
class Euler {
public:
    static glm::quat ToQuat(const glm::vec3& degrees);
    // Each angle in 0..360.
    static glm::vec3 FromQuat(const glm::quat& rotation);
    // An angle wrapped into 0..360.
    static float Wrap360(float degrees);
};

}  // namespace engine
