#include "platform/render/Bounds.h"

namespace engine {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // The new half size is the sum of the absolute axes, scaled by the old half size.
    const glm::vec3 c(matrix * glm::vec4(center, 1.0f));
    const glm::mat3 m(matrix);
    glm::vec3 e(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        e += glm::abs(m[axis]) * extents[axis];
    }
    return {c, e};
}

}  // namespace engine
