/*
 * Converts between Euler angles in degrees and quaternions, with both directions keeping to the
 * same Y, X, Z order so that they describe the same rotation.
 */
#include "platform/scene/Euler.h"

#include <cmath>

#include <glm/gtx/euler_angles.hpp>

namespace engine {

glm::quat Euler::ToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // In a quaternion product the rightmost factor turns a vector first.
    return qy * qx * qz;
}

glm::vec3 Euler::FromQuat(const glm::quat& rotation) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float Euler::Wrap360(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which becomes 270 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative can round to exactly 360
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace engine
