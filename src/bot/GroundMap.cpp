/*
 * Sorts the floor into ground, holes and obstacles by casting rays down on a grid, then turns the
 * result into distance fields. Survey clips the rectangle, probes the centre of each cell, seeds
 * three fields with zeros and lets Distances spread them. The queries turn a point into a cell
 * through CellAt and read the arrays, which share one layout, x * rows_ + z. They need a survey
 * first: after Forget there are no columns, so CellAt gives -1 and the queries fall back to their
 * answers for outside.
 */
#include "bot/GroundMap.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace {

constexpr float PROBE_TOP = 20.0f;
constexpr float PROBE_LENGTH = 40.0f;
// Probe counts from 0 up to and including this, so it casts at most five rays.
constexpr int MOST_SKIPPED = 4;
// Stands for no such cell. A field without a zero in it keeps this value throughout, since adding
// a step to it never makes it smaller.
constexpr float FAR = 1e6f;
constexpr const char* OBSTACLE_TAG = "Obstacle";

// The tag may sit on the collider's object or on an object above it.
bool IsObstacle(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().CompareTag(OBSTACLE_TAG)) {
            return true;
        }
    }
    return false;
}

// Loose bodies and objects being destroyed are looked past.
bool LookPast(const engine::RaycastHit& hit) {
    if (!hit.collider->gameObject().IsAlive() || !hit.collider->IsAlive()) {
        return true;
    }
    // Only bodies that physics moves are passed through: a kinematic one, or a collider without a
    // rigidbody, stops the ray.
    return hit.rigidbody && !hit.rigidbody->isKinematic() && !IsObstacle(hit.collider->gameObject());
}

}  // namespace

GroundMap::Kind GroundMap::Probe(const glm::vec2& point) {
    const unsigned mask = ~engine::Layers::GetMask({"Grass", "NoGrass"});
    glm::vec3 from(point.x, PROBE_TOP, point.y);
    float length = PROBE_LENGTH;
    for (int skipped = 0; skipped <= MOST_SKIPPED; ++skipped) {
        engine::RaycastHit hit;
        if (!engine::Physics().Raycast(from, {0.0f, -1.0f, 0.0f}, length, mask, hit,
                                       engine::QueryTriggerInteraction::Ignore)) {
            return Kind::Hole;
        }
        if (LookPast(hit)) {
            // The ray shortens by as much as its start drops, so its end stays at y = -20. A loose
            // body hit at y = 3 leaves a start of 2.99 and a length of 22.99.
            length -= from.y - hit.point.y + 0.01f;
            from.y = hit.point.y - 0.01f;
            continue;
        }
        // Tested before the height, so a low or sunken obstacle still blocks.
        if (IsObstacle(hit.collider->gameObject())) {
            return Kind::Blocked;
        }
        // Both limits belong to the ground: heights from -0.5 to 0.35 can be driven on.
        if (hit.point.y < -HOLE_DEPTH) {
            return Kind::Hole;
        }
        return hit.point.y > WALL_HEIGHT ? Kind::Blocked : Kind::Ground;
    }
    // Five loose hits in a row leave the floor unseen, and the cell then counts as blocked.
    return Kind::Blocked;
}

void GroundMap::Forget() {
    columns_ = rows_ = 0;
    kinds_.clear();
    holeDistance_.clear();
    blockDistance_.clear();
    freeDistance_.clear();
}

void GroundMap::Survey(const glm::vec2& lo, const glm::vec2& hi) {
    // The corner snaps down to a multiple of the cell size: 1.1 becomes 1.0 and -1.1 becomes
    // -1.25. The limits are multiples too, so clipping keeps the grid aligned.
    const glm::vec2 from = glm::max(glm::floor(lo / CELL) * CELL, glm::vec2(-MOST_HALF_X, -MOST_HALF_Z));
    const glm::vec2 to = glm::min(hi, glm::vec2(MOST_HALF_X, MOST_HALF_Z));
    Forget();
    // Negated so that a NaN side ends here as well, with the map left empty by Forget.
    if (!(to.x > from.x && to.y > from.y)) {
        return;
    }
    origin_ = from;
    // Rounded up: a width of 1.1 gives five cells, the last one reaching past the edge.
    columns_ = static_cast<int>(std::ceil((to.x - from.x) / CELL));
    rows_ = static_cast<int>(std::ceil((to.y - from.y) / CELL));
    const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;
    kinds_.resize(cells);
    holeDistance_.assign(cells, FAR);
    blockDistance_.assign(cells, FAR);
    freeDistance_.assign(cells, FAR);
    for (int x = 0; x < columns_; ++x) {
        for (int z = 0; z < rows_; ++z) {
            const std::size_t c = static_cast<std::size_t>(x) * rows_ + z;
            kinds_[c] = Probe(origin_ + (glm::vec2(x, z) + 0.5f) * CELL);
            holeDistance_[c] = kinds_[c] == Kind::Hole ? 0.0f : FAR;
            blockDistance_[c] = kinds_[c] == Kind::Blocked ? 0.0f : FAR;
            // Holes count as free here, so the way out of an obstacle may lead to one.
            freeDistance_[c] = kinds_[c] == Kind::Blocked ? FAR : 0.0f;
        }
    }
    probes_ += cells;
    Distances(holeDistance_, columns_, rows_);
    Distances(blockDistance_, columns_, rows_);
    Distances(freeDistance_, columns_, rows_);
}

// A two-pass chamfer transform: each cell learns the distance to the nearest zero cell, along paths of
// straight and diagonal steps (within a few percent of the true distance).
void GroundMap::Distances(std::vector<float>& field, int columns, int rows) {
    const float straight = CELL;
    const float diagonal = CELL * std::sqrt(2.0f);
    auto at = [&](int x, int z) -> float& { return field[static_cast<std::size_t>(x) * rows + z]; };
    auto relax = [&](int x, int z, int dx, int dz, float cost) {
        const int nx = x + dx, nz = z + dz;
        // Neighbours off the grid are skipped, so the edge itself is no source of distance.
        if (nx >= 0 && nz >= 0 && nx < columns && nz < rows) {
            at(x, z) = std::min(at(x, z), at(nx, nz) + cost);
        }
    };
    // Each pass looks only at neighbours it has already visited, so the loop directions and the
    // offsets belong together. With the one zero at (0, 0), cell (2, 1) gets a straight and a
    // diagonal step, 0.25 + 0.354 = 0.604.
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < rows; ++z) {
            relax(x, z, -1, 0, straight);
            relax(x, z, 0, -1, straight);
            relax(x, z, -1, -1, diagonal);
            relax(x, z, -1, 1, diagonal);
        }
    }
    for (int x = columns - 1; x >= 0; --x) {
        for (int z = rows - 1; z >= 0; --z) {
            relax(x, z, 1, 0, straight);
            relax(x, z, 0, 1, straight);
            relax(x, z, 1, 1, diagonal);
            relax(x, z, 1, -1, diagonal);
        }
    }
}

int GroundMap::CellAt(const glm::vec2& point) const {
    // Inside the rectangle the offsets are not negative, so truncating is flooring.
    const float fx = (point.x - origin_.x) * (1.0f / CELL);
    const float fz = (point.y - origin_.y) * (1.0f / CELL);
    // The far edges are outside, and a NaN coordinate fails the test before it can be cast to an
    // index.
    if (!(fx >= 0.0f && fz >= 0.0f && fx < static_cast<float>(columns_) && fz < static_cast<float>(rows_))) {
        return -1;
    }
    return static_cast<int>(fx) * rows_ + static_cast<int>(fz);
}

GroundMap::Kind GroundMap::At(const glm::vec2& point) const {
    const int c = CellAt(point);
    return c < 0 ? Kind::Hole : kinds_[c];
}

float GroundMap::HoleDistance(const glm::vec2& point) const {
    const int c = CellAt(point);
    if (c < 0) {
        return 0.0f;
    }
    // The region's border lies beyond which nothing is known: as near as a hole.
    const glm::vec2 inside = point - origin_;
    // A point 0.1 from the edge gets at most 0.1, even if the nearest surveyed hole is 3 metres
    // off.
    const float border = std::min({inside.x, inside.y, columns_ * CELL - inside.x, rows_ * CELL - inside.y});
    return std::min(holeDistance_[c], border);
}

float GroundMap::BlockDistance(const glm::vec2& point) const {
    const int c = CellAt(point);
    // The outside is a hole and not an obstacle, hence the large value here and the zero in
    // FreeDistance. Points in the same cell share one answer, measured from its centre.
    return c < 0 ? FAR : blockDistance_[c];
}

float GroundMap::FreeDistance(const glm::vec2& point) const {
    const int c = CellAt(point);
    return c < 0 ? 0.0f : freeDistance_[c];
}
