#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace engine {

// Flat-shaded primitives centred on the origin, for the low-poly look (per-face normals, uvs 0..1 across
// each face). Box and plane faces longer than 8 units are cut into cells, so the world curve bends them.
class MeshFactory {
public:
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // A box whose edges are rounded with `radius` (clamped to half the smallest side) in `segments` steps.
    static std::shared_ptr<Mesh> RoundedBox(const glm::vec3& size, float radius, int segments = 2);
    // Upright along Y.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
    // Base at -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
    // Lies in XZ and faces up (+Y): ground pieces, blob shadows.
    static std::shared_ptr<Mesh> Plane(float width = 1.0f, float depth = 1.0f);
    // Lies in XY and faces -Z, towards a camera looking along +Z: billboards, particles.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
};

}  // namespace engine
