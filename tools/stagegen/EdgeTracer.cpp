/*
 * Turns a set of ground pieces into the stretches and corners where the ground really ends.
 * OuterRuns takes the outline of one piece after another and hands the edges to TraceEdge, which
 * walks along them and appends finished runs to a shared list. OuterCorners looks at rectangle
 * corners instead. Both decide by asking OnGround about points slightly outside the shape, so a
 * piece's border counts as covered as soon as a neighbour lies there. The piece list is fixed at
 * construction and the queries only read it.
 */
#include "EdgeTracer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stagegen {

namespace {

constexpr float kStep = 0.25f;     // how finely an edge is probed
// Contains includes the border, so a probe on the edge itself would find its own piece; it has to
// stand clear of it. Gaps narrower than this are bridged for the near probe.
constexpr float kProbeOut = 0.3f;  // just beyond the edge
constexpr float kShortest = 0.3f;  // slivers where pieces nearly meet are no edges

}  // namespace

EdgeTracer::EdgeTracer(std::vector<Footprint> ground) : ground_(std::move(ground)) {}

bool EdgeTracer::OnGround(glm::vec2 point) const {
    for (const Footprint& piece : ground_) {
        if (piece.Contains(point)) {
            return true;
        }
    }
    return false;
}

// Runs come out grouped by piece and are not merged, so where borders of two pieces coincide both
// report the shared stretch.
std::vector<EdgeRun> EdgeTracer::OuterRuns(float maxChord, float reach) const {
    std::vector<EdgeRun> runs;
    for (const Footprint& piece : ground_) {
        for (const Edge& edge : piece.Outline(maxChord)) {
            TraceEdge(edge, reach, runs);
        }
    }
    return runs;
}

std::vector<glm::vec2> EdgeTracer::OuterCorners() const {
    std::vector<glm::vec2> corners;
    for (const Footprint& piece : ground_) {
        if (piece.kind() != Footprint::Kind::Rect) continue;
        const std::vector<Edge> edges = piece.Outline(1.0f);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            // The edge before the first is the last one, so index 0 pairs with index 3 of a
            // rectangle.
            const Edge& before = edges[(i + edges.size() - 1) % edges.size()];
            const glm::vec2 corner = edges[i].a;
            const glm::vec2 n1 = before.outward * kProbeOut;
            const glm::vec2 n2 = edges[i].outward * kProbeOut;
            // The third probe goes diagonally past the corner and catches a piece that touches
            // only there, which the two side probes miss.
            if (!OnGround(corner + n1) && !OnGround(corner + n2) && !OnGround(corner + n1 + n2)) {
                corners.push_back(corner);
            }
        }
    }
    return corners;
}

void EdgeTracer::TraceEdge(const Edge& edge, float reach, std::vector<EdgeRun>& runs) const {
    const float length = glm::length(edge.b - edge.a);
    // Rounding up keeps steps at 0.25 m or less: 1.1 m gives 4.4, so 5 steps of 0.22 m. The
    // minimum of 1 avoids dividing by zero on an edge without length.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    const auto at = [&](int i) { return edge.a + (edge.b - edge.a) * (static_cast<float>(i) / static_cast<float>(steps)); };
    int start = -1;
    // Ends the open run, if there is one. The start is cleared even when the run is too short to
    // keep, so the next outer step begins afresh.
    const auto close = [&](int end) {
        if (start >= 0 && glm::length(at(end) - at(start)) >= kShortest) {
            runs.push_back({at(start), at(end), edge.outward, edge.curved});
        }
        start = -1;
    };
    for (int i = 0; i < steps; ++i) {
        const glm::vec2 middle = (at(i) + at(i + 1)) * 0.5f;
        // The near probe finds a drop right at the edge, the far one a drop within reach behind a
        // narrow strip of ground. A reach below 0.3 m makes both probes the same.
        const bool outer =
            !OnGround(middle + edge.outward * kProbeOut) || !OnGround(middle + edge.outward * std::max(reach, kProbeOut));
        if (outer && start < 0) {
            start = i;
        } else if (!outer) {
            close(i);
        }
    }
    // A run still open at the end of the edge has met no covered step to close it.
    close(steps);
}

}  // namespace stagegen
