#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

class GrassController;

// The remaining snow counted in half-metre cells (about one tuft each), so the bot can weigh where snow
// is without walking every tuft. Built once per layout of the field; afterwards only the cells around the car are recounted
// as it clears them, and a full recount happens only when snow went elsewhere (a debug clear).
class SnowMap {
public:
    static constexpr float CELL = 0.5f;
    // Cells along each side of a block: blocks of 2 x 2 metres count their cells' snow together, so a look
    // over empty ground costs one read.
    static constexpr int BLOCK = 4;
    // Cells around a cell (a metre and a half) whose snow keeps its tufts company, and the tufts a tuft
    // with none of them left is worth more than one amid snow.
    static constexpr int NEIGHBOURHOOD = 3;
    static constexpr float LONE_BONUS = 45.0f;

    // Brings the counts up to the field: a new layout rebuilds, removals near `around` are recounted.
    void Sync(const GrassController& field, const glm::vec2& around, float radius);

    int Remaining() const { return remaining_; }
    // The snow the layout started with.
    int Total() const { return total_; }
    bool Empty() const { return remaining_ <= 0; }
    // The rectangle the cells cover (world x, z); empty without snow.
    glm::vec2 lo() const { return origin_; }
    glm::vec2 hi() const { return origin_ + glm::vec2(columns_, rows_) * CELL; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // -1 outside the map.
    int CellAt(const glm::vec2& point) const;
    int Count(int cell) const { return counts_[cell]; }
    // The cell's snow, each tuft counting more the fewer stand around it: a tuft left alone costs a trip
    // of its own later, so it is worth clearing while the car is near.
    float Weight(int cell) const;
    // The weight the cell would have with `lost` more tufts gone from its neighbours.
    float WeightWithout(int cell, int lost) const;
    // Whether the cell `dx`, `dz` cells away from another is its neighbour.
    static constexpr bool Neighbour(int dx, int dz) {
        return (dx != 0 || dz != 0) && dx * dx + dz * dz <= NEIGHBOURHOOD * NEIGHBOURHOOD;
    }
    // Every neighbour of the cell: visit(neighbour).
    template <typename Visit>
    void ForEachNeighbour(int cell, Visit&& visit) const {
        const int x = cell / rows_, z = cell % rows_;
        for (int dx = std::max(-NEIGHBOURHOOD, -x); dx <= std::min(NEIGHBOURHOOD, columns_ - 1 - x); ++dx) {
            for (int dz = std::max(-NEIGHBOURHOOD, -z); dz <= std::min(NEIGHBOURHOOD, rows_ - 1 - z); ++dz) {
                if (Neighbour(dx, dz)) {
                    visit((x + dx) * rows_ + z + dz);
                }
            }
        }
    }
    // Where the cell's remaining tufts stand on average (its centre when none is left).
    glm::vec2 Centroid(int cell) const { return centroids_[cell]; }
    glm::vec2 Centre(int cell) const;
    // Every cell with snow left: visit(cell, centre, count).
    template <typename Visit>
    void ForEachWithSnow(Visit&& visit) const {
        for (int c = 0; c < static_cast<int>(counts_.size()); ++c) {
            if (counts_[c] > 0) {
                visit(c, Centre(c), counts_[c]);
            }
        }
    }

    // Snow in the blocks that the square of half side `radius` around `point` touches.
    int SnowAround(const glm::vec2& point, float radius) const;

    // Every cell whose centre lies within `radius` of `point`: visit(cell, count).
    template <typename Visit>
    void ForEachCellNear(const glm::vec2& point, float radius, Visit&& visit) const {
        if (columns_ == 0 || !std::isfinite(point.x) || !std::isfinite(point.y)) {
            return;
        }
        const glm::vec2 local = (point - origin_) / CELL - 0.5f;  // in cells, from the first cell's centre
        const float r = radius / CELL;
        const int x0 = std::max(0, static_cast<int>(std::ceil(local.x - r)));
        const int x1 = std::min(columns_ - 1, static_cast<int>(std::floor(local.x + r)));
        const int z0 = std::max(0, static_cast<int>(std::ceil(local.y - r)));
        const int z1 = std::min(rows_ - 1, static_cast<int>(std::floor(local.y + r)));
        for (int x = x0; x <= x1; ++x) {
            const float dx = static_cast<float>(x) - local.x;
            for (int z = z0; z <= z1; ++z) {
                const float dz = static_cast<float>(z) - local.y;
                if (dx * dx + dz * dz <= r * r) {
                    const int cell = x * rows_ + z;
                    visit(cell, counts_[cell]);
                }
            }
        }
    }

private:
    void Rebuild(const GrassController& field);
    void Recount(int cell, const std::vector<bool>& removed);
    void RecountAll(const std::vector<bool>& removed);
    void AddToNeighbours(int cell, int change);

    std::uint64_t layout_ = 0;
    int destroyed_ = -1;  // the field's count when the map last agreed with it
    int remaining_ = 0;
    int total_ = 0;
    glm::vec2 origin_{0.0f};
    int columns_ = 0;  // along x
    int rows_ = 0;     // along z
    std::vector<int> counts_;
    std::vector<glm::vec2> centroids_;
    std::vector<int> neighbours_;  // the snow of the cells around each cell, its own left out
    int blockColumns_ = 0;
    int blockRows_ = 0;
    std::vector<int> blocks_;  // the snow of each block
    std::vector<int> cellStart_;  // cell c holds tufts_[cellStart_[c] .. cellStart_[c + 1])
    std::vector<int> tufts_;
    std::vector<glm::vec2> positions_;  // of tufts_, in the same order
};
