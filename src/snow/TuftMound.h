#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace engine {
class Mesh;
}  // namespace engine

// A rounded box standing half in the ground, built as only the part that shows: rings of the rounded
// surface from the top down to the ground, vertices shared, each with the shape's own normal, so that a
// few dozen triangles shade like a finely cut rounded box.
class TuftMound {
public:
    // `size` of the whole box (centred on the ground), `rounding` the edge radius; `corner` segments round
    // each vertical edge, `bands` steps round the top edges down to the sides, which go straight down to
    // the ground.
    static std::shared_ptr<engine::Mesh> Build(const glm::vec3& size, float rounding, int corner, int bands);
};
