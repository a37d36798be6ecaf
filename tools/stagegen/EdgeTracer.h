#pragma once
#include <vector>

#include "Footprint.h"

namespace stagegen {

// A stretch of the ground's outline with nothing beside it: where a car can fall off.
struct EdgeRun {
    glm::vec2 a{0.0f};
    glm::vec2 b{0.0f};
    glm::vec2 outward{0.0f};
    bool curved = false;  // along a disc

    float Length() const { return glm::length(b - a); }
};

// Finds the outer edges of ground made of overlapping pieces: the parts of each piece's outline that no
// other piece covers. Joins between pieces are no edges.
class EdgeTracer {
public:
    explicit EdgeTracer(std::vector<Footprint> ground);

    bool OnGround(glm::vec2 point) const;
    // Discs are followed by chords no longer than `maxChord`. An edge counts as outer where the ground
    // beyond it stops within `reach` metres (at least just beyond the edge).
    std::vector<EdgeRun> OuterRuns(float maxChord, float reach) const;

    // The corners of rectangular pieces that stick out of the ground as a whole: drops on both sides.
    std::vector<glm::vec2> OuterCorners() const;

private:
    void TraceEdge(const Edge& edge, float reach, std::vector<EdgeRun>& runs) const;

    std::vector<Footprint> ground_;
};

}  // namespace stagegen
