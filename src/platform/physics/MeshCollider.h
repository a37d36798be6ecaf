#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

// The convex hull of a vertex list (object-local coordinates). Concave meshes are not supported:
// the hull of their vertices is used.
class MeshCollider : public Behaviour<MeshCollider, Collider> {
public:
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<glm::vec3> vertices);

    ColliderShape ScaledShape(const glm::vec3& scale) const override;
    bool HasGeometry() const override { return !vertices_.empty(); }

private:
    std::vector<glm::vec3> vertices_;
};

}  // namespace engine
