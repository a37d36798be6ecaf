#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace stagegen {

// One straight piece of an outline, with the side that faces away from the shape.
struct Edge {
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    glm::vec2 outward{0.0f};
    bool curved = false;  // a chord of a disc
};

// A shape on the ground plane (x, z), seen from above: a turned rectangle or a disc. Yaw is in degrees
// about the world up axis, as the engine turns objects: positive turns +Z towards +X.
class Footprint {
public:
    enum class Kind { Rect, Disc };

    // A rectangle of size (along x, along z) before turning.
    static Footprint Rect(glm::vec2 centre, glm::vec2 size, float yaw = 0.0f);
    // A rectangle `width` wide whose middle line runs from `from` to `to`.
    static Footprint Strip(glm::vec2 from, glm::vec2 to, float width);
    static Footprint Disc(glm::vec2 centre, float radius);

    Kind kind() const { return kind_; }
    glm::vec2 centre() const { return centre_; }
    glm::vec2 size() const { return size_; }
    float yaw() const { return yaw_; }
    float radius() const { return size_.x * 0.5f; }

    // The same shape, `by` metres larger on every side (smaller when negative).
    Footprint Grown(float by) const;
    bool Contains(glm::vec2 point) const;
    // The outline in order around the shape; a disc as chords no longer than `maxChord`.
    std::vector<Edge> Outline(float maxChord) const;
    // The corners of the smallest axis-aligned box around the shape.
    glm::vec2 Min() const;
    glm::vec2 Max() const;

    // A direction (x, z) turned by `yaw` degrees.
    static glm::vec2 Turn(glm::vec2 local, float yaw);
    // The yaw that turns +Z onto `direction`.
    static float YawOf(glm::vec2 direction);

private:
    Footprint(Kind kind, glm::vec2 centre, glm::vec2 size, float yaw);

    Kind kind_;
    glm::vec2 centre_;
    glm::vec2 size_;  // a disc keeps its diameter in both
    float yaw_;
};

}  // namespace stagegen
