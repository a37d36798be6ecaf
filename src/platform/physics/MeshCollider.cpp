/*
 * Holds a hull's vertices and scales them on demand.
 */
#include "platform/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    // Rebuilds on every call, without comparing the lists.
    ShapeChanged();
}

ColliderShape MeshCollider::ScaledShape(const glm::vec3& scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::ConvexMesh;
    shape.points.reserve(vertices_.size());
    for (const glm::vec3& v : vertices_) {
        // The sign is kept, so negative scale mirrors the hull.
        shape.points.push_back(v * scale);
    }
    return shape;
}

}  // namespace engine
