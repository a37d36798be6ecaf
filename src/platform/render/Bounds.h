#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }

    // The axis-aligned box around this box after the transform.
    Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
