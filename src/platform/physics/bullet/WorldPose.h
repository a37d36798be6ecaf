#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Transform.h"

namespace engine {

// Where an object is in the world, read from its transform.
struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    static WorldPose Of(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

    // A collider's `center` (object-local, scaled) in the world.
    glm::vec3 ColliderCentre(const glm::vec3& center) const { return position + rotation * (scale * center); }

    bool operator==(const WorldPose&) const = default;
};

}  // namespace engine
