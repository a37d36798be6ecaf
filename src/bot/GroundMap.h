#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

// What lies under the arena, surveyed once per stage with one ray cast straight down per quarter-metre cell:
// ground the car can drive on, a hole it falls through, or something in the way (an obstacle, a wall).
// From the survey it keeps, for every cell, how far the nearest hole and the nearest obstacle are, so a
// look at a point of a path costs two array reads. Everything outside the surveyed rectangle counts as a
// hole: the car has no business there.
class GroundMap {
public:
    enum class Kind : std::uint8_t { Ground, Hole, Blocked };

    static constexpr float CELL = 0.25f;
    // Surfaces this far below or above the arena's top are no ground to drive on.
    static constexpr float HOLE_DEPTH = 0.5f;
    static constexpr float WALL_HEIGHT = 0.35f;
    // The largest rectangle surveyed (half extents): the arena at any stage scale and room around it.
    static constexpr float MOST_HALF_X = 48.0f;
    static constexpr float MOST_HALF_Z = 64.0f;

    // Surveys the rectangle from `lo` to `hi` (world x, z), clipped to the largest one.
    void Survey(const glm::vec2& lo, const glm::vec2& hi);
    bool Surveyed() const { return columns_ > 0; }
    void Forget();

    Kind At(const glm::vec2& point) const;
    // Metres from `point` to the nearest hole / obstacle cell centre (0 on one; large when there is none).
    float HoleDistance(const glm::vec2& point) const;
    float BlockDistance(const glm::vec2& point) const;
    // Metres from `point` out of the obstacle it lies in to the nearest cell clear of it (0 when clear).
    float FreeDistance(const glm::vec2& point) const;

    // Rays cast by surveys so far.
    std::uint64_t probes() const { return probes_; }

    // One ray down at `point`, ignoring the snow markers, triggers, objects on their way out of the scene
    // and loose bodies that are no obstacle (the car itself, its broken parts).
    static Kind Probe(const glm::vec2& point);

private:
    int CellAt(const glm::vec2& point) const;  // -1 outside
    static void Distances(std::vector<float>& field, int columns, int rows);

    glm::vec2 origin_{0.0f};
    int columns_ = 0;  // along x
    int rows_ = 0;     // along z
    std::vector<Kind> kinds_;
    std::vector<float> holeDistance_;
    std::vector<float> blockDistance_;
    std::vector<float> freeDistance_;
    std::uint64_t probes_ = 0;
};
