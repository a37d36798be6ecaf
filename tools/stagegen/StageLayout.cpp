/*
 * Collects the description of one stage by appending shapes and obstacles to lists, with no check
 * for overlaps. Path and Loop go through Strips, and Frame goes through Surround, which cut their
 * shapes into rectangles and hand each one to Ground. The order of the pieces matters, since
 * StageWriter makes the first one the parent of the others. Spawn, Road and Curbs overwrite, so
 * the last call counts.
 */
#include "StageLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stagegen {

namespace {

// How far a strip must reach past a bend so that its outer corner meets the next strip's: half the
// width times the tangent of half the turn, capped for hairpins.
float MitreReach(glm::vec2 in, glm::vec2 out, float width) {
    // The clamp keeps a rounding error such as 1.0000001 out of acos, which would return NaN.
    const float turn = std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f));
    // A right angle at width 4 gives 4 * 0.5 * tan(45) = 2. A turn of 150 degrees would give 7.46,
    // so the cap holds it at 4.
    return std::min(width, width * 0.5f * std::tan(turn * 0.5f));
}

}  // namespace

StageLayout::StageLayout(std::string name, int id) : name_(std::move(name)), id_(id) {}

StageLayout& StageLayout::Ground(const Footprint& shape) {
    pieces_.push_back({shape, true});
    return *this;
}

StageLayout& StageLayout::Pad(const Footprint& shape) {
    pieces_.push_back({shape, false});
    return *this;
}

// Neighbouring points must differ, since normalize divides by the distance between them.
void StageLayout::Strips(const std::vector<glm::vec2>& points, float width, bool closed) {
    const std::size_t n = points.size();
    if (n < 2) {
        return;  // no strip without two points
    }
    const std::size_t strips = closed ? n : n - 1;
    for (std::size_t i = 0; i < strips; ++i) {
        const glm::vec2 from = points[i];
        const glm::vec2 to = points[(i + 1) % n];
        const glm::vec2 along = glm::normalize(to - from);
        // An open path has no neighbour beyond its first and last point, so those ends stop square
        // at the point itself.
        const bool hasBefore = closed || i > 0;
        const bool hasAfter = closed || i + 2 < n;
        // Adding n before subtracting 1 keeps the unsigned index from wrapping when i is 0.
        const float before = hasBefore ? MitreReach(from - points[(i + n - 1) % n], along, width) : 0.0f;
        const float after = hasAfter ? MitreReach(along, points[(i + 2) % n] - to, width) : 0.0f;
        Ground(Footprint::Strip(from - along * before, to + along * after, width));
    }
}

StageLayout& StageLayout::Path(const std::vector<glm::vec2>& points, float width) {
    Strips(points, width, false);
    return *this;
}

StageLayout& StageLayout::Loop(const std::vector<glm::vec2>& points, float width) {
    Strips(points, width, true);
    return *this;
}

StageLayout& StageLayout::Frame(glm::vec2 centre, glm::vec2 outer, float lane) {
    // The lane comes off both sides: an outer size of 20 by 30 with lane 4 leaves a hole of 12 by
    // 22.
    return Surround(Footprint::Rect(centre, outer), Footprint::Rect(centre, outer - glm::vec2(2.0f * lane)));
}

StageLayout& StageLayout::Surround(const Footprint& outer, const Footprint& hole) {
    const glm::vec2 lo = outer.Min();
    const glm::vec2 hi = outer.Max();
    const glm::vec2 holeLo = hole.Min();
    const glm::vec2 holeHi = hole.Max();
    const auto piece = [&](glm::vec2 a, glm::vec2 b) {
        // Where the hole touches the outer edge, the side has no width and gives no piece.
        if (b.x - a.x > 0.01f && b.y - a.y > 0.01f) {
            Ground(Footprint::Rect((a + b) * 0.5f, b - a));
        }
    };
    piece(lo, {hi.x, holeLo.y});                      // below the pit, full width
    piece({lo.x, holeHi.y}, hi);                      // above it
    piece({lo.x, holeLo.y}, {holeLo.x, holeHi.y});    // left of it
    piece({holeHi.x, holeLo.y}, {hi.x, holeHi.y});    // right of it
    return *this;
}

StageLayout& StageLayout::SnowPath(const Footprint& shape) {
    snowPaths_.push_back(shape);
    return *this;
}

StageLayout& StageLayout::Pond(const Footprint& shape, std::string material) {
    ponds_.push_back({shape, std::move(material)});
    return *this;
}

StageLayout& StageLayout::Spawn(glm::vec2 at, float yaw) {
    spawn_ = at;
    spawnYaw_ = yaw;
    return *this;
}

StageLayout& StageLayout::Cone(glm::vec2 at) {
    obstacles_.push_back({ObstacleKind::Cone, at, 0.0f, 0.0f});
    return *this;
}

StageLayout& StageLayout::Cones(glm::vec2 from, glm::vec2 to, int count) {
    for (int i = 0; i < count; ++i) {
        // Five cones from x = -4 to 4 stand at -4, -2, 0, 2 and 4. A single cone would divide by
        // zero, so it goes halfway instead.
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        Cone(from + (to - from) * t);
    }
    return *this;
}

StageLayout& StageLayout::Barrier(glm::vec2 centre, float length, float yaw) {
    obstacles_.push_back({ObstacleKind::Barrier, centre, length, yaw});
    return *this;
}

StageLayout& StageLayout::Blocker(glm::vec2 centre, float length, float yaw) {
    obstacles_.push_back({ObstacleKind::Blocker, centre, length, yaw});
    return *this;
}

StageLayout& StageLayout::Rock(glm::vec2 at, float size) {
    obstacles_.push_back({ObstacleKind::Rock, at, size, 0.0f});
    return *this;
}

StageLayout& StageLayout::Pine(glm::vec2 at) {
    obstacles_.push_back({ObstacleKind::Pine, at, 0.0f, 0.0f});
    return *this;
}

StageLayout& StageLayout::Road(const std::vector<glm::vec2>& centreLine, float startLineWidth) {
    road_ = centreLine;
    startLineWidth_ = startLineWidth;
    return *this;
}

StageLayout& StageLayout::Curbs(CurbStyle style) {
    curbStyle_ = style;
    return *this;
}

}  // namespace stagegen
