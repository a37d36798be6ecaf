#include "util/FollowTransform.h"

#include <algorithm>

void FollowTransform::Start() {
    // The start position becomes part of the offset, so the object keeps its placement relative to the target.
    const glm::vec3 start = transform().position();
    if (addStartingZ) {
        offset.z += start.z;
    }
    if (addStartingX) {
        offset.x += start.x;
    }
}

void FollowTransform::LateUpdate() {
    if (!target) {
        return;
    }
    const glm::vec3 own = transform().position();
    const glm::vec3 followed = target->position();
    transform().SetPosition({std::max(followed.x, minX) + offset.x, dontFollowY ? own.y : followed.y + offset.y,
                             dontFollowZ ? own.z : followed.z + offset.z});
}
