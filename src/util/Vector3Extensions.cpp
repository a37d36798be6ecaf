#include "util/Vector3Extensions.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

int Vector3Extensions::Area(const glm::ivec3& vector) {
    // x × y is exact in 64 bits; the check is on the full product, so (big, big, 0) is fine.
    const std::int64_t xy = static_cast<std::int64_t>(vector.x) * vector.y;
    int xyz = 0;
    if (__builtin_mul_overflow(xy, vector.z, &xyz)) {
        throw std::overflow_error("Vector3Extensions::Area: product of (" + std::to_string(vector.x) + ", " +
                                  std::to_string(vector.y) + ", " + std::to_string(vector.z) +
                                  ") does not fit an int");
    }
    return xyz;
}

// The box's own centre offset counts too: the point lies in the box wherever it sits on its object.
glm::vec3 Vector3Extensions::GetRandomPointInCollider(const engine::BoxCollider& area) {
    const glm::vec3 half = area.size() * 0.5f;
    const glm::vec3 local(engine::Random::Range(-half.x, half.x), engine::Random::Range(-half.y, half.y),
                          engine::Random::Range(-half.z, half.z));
    return area.transform().TransformPoint(area.center() + local);
}
