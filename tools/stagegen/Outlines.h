#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace stagegen {

// Corner points of shapes that stage layouts run paths and loops along.
class Outlines {
public:
    // A rectangle of half size `half` with its corners cut `cut` metres back along each side: eight
    // points, starting at the bottom-left of the bottom side and going round to the right.
    static std::vector<glm::vec2> Octagon(glm::vec2 centre, glm::vec2 half, float cut);
    // A regular polygon's corners at `radius`, the first at `startDegrees` (0 = +x, turning to +z).
    static std::vector<glm::vec2> Polygon(glm::vec2 centre, float radius, int sides, float startDegrees);
    // A path that swings between x = -swing and x = +swing, a bend every `step` metres up from `fromZ`.
    static std::vector<glm::vec2> Zigzag(float swing, float fromZ, float step, int bends);
};

}  // namespace stagegen
