/*
 * Counts the tufts still standing in each cell and keeps the figures derived from them in step:
 * the remaining total, the centroids, the neighbour sums and the block sums. Sync drives it: a new
 * layout number leads to Rebuild, which sorts the tufts into cells, and a changed destroyed count
 * leads to a recount near the given point. Recount applies each cell's difference to the sums, so
 * a change to counts_ that bypasses it would leave them wrong. The weights and SnowAround then
 * read those sums without touching a tuft.
 */
#include "bot/SnowMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "snow/GrassController.h"
#include "snow/TuftGrid.h"

namespace {

// The neighbours of a cell amid the map.
constexpr int Neighbours() {
    // With a radius of 3 the disc holds 29 cells; without the middle one that makes 28.
    int cells = 0;
    for (int dx = -SnowMap::NEIGHBOURHOOD; dx <= SnowMap::NEIGHBOURHOOD; ++dx) {
        for (int dz = -SnowMap::NEIGHBOURHOOD; dz <= SnowMap::NEIGHBOURHOOD; ++dz) {
            cells += SnowMap::Neighbour(dx, dz) ? 1 : 0;
        }
    }
    return cells;
}

// A tuft with a non-finite x or z gets no cell; it would spoil the bounds and the index. Its
// height does not matter.
bool Placed(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.z); }

}  // namespace

void SnowMap::Sync(const GrassController& field, const glm::vec2& around, float radius) {
    if (field.LayoutNumber() != layout_) {
        Rebuild(field);
        return;
    }
    if (field.GetDestroyedObjects() == destroyed_) {
        return;
    }
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    if (columns_ > 0) {
        // Clamping keeps the indices on the map. When the square misses the map altogether, the
        // first index exceeds the last and nothing is recounted.
        const int x0 = std::max(0, static_cast<int>(std::floor((around.x - radius - origin_.x) / CELL)));
        const int x1 = std::min(columns_ - 1, static_cast<int>(std::floor((around.x + radius - origin_.x) / CELL)));
        const int z0 = std::max(0, static_cast<int>(std::floor((around.y - radius - origin_.y) / CELL)));
        const int z1 = std::min(rows_ - 1, static_cast<int>(std::floor((around.y + radius - origin_.y) / CELL)));
        for (int x = x0; x <= x1; ++x) {
            for (int z = z0; z <= z1; ++z) {
                Recount(x * rows_ + z, *removed);
            }
        }
    }
    // If the total still differs after the local recount, snow went outside the square, and only a
    // walk over all cells finds it.
    if (remaining_ != field.GetRemainingObjects()) {
        RecountAll(*removed);
    }
    destroyed_ = field.GetDestroyedObjects();
}

void SnowMap::Rebuild(const GrassController& field) {
    layout_ = field.LayoutNumber();
    destroyed_ = field.GetDestroyedObjects();
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    // These start inverted, so lo.x stays above hi.x exactly when no tuft has a usable position.
    // Removed tufts widen the bounds too.
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const glm::mat4& m : *matrices) {
        const glm::vec3 p = TuftGrid::PositionOf(m);
        if (Placed(p)) {
            lo = glm::min(lo, glm::vec2(p.x, p.z));
            hi = glm::max(hi, glm::vec2(p.x, p.z));
        }
    }
    columns_ = rows_ = 0;
    blockColumns_ = blockRows_ = 0;
    blocks_.clear();
    counts_.clear();
    centroids_.clear();
    positions_.clear();
    cellStart_.assign(1, 0);
    tufts_.clear();
    remaining_ = 0;
    if (lo.x > hi.x) {
        return;  // no tuft stands anywhere
    }
    origin_ = glm::floor(lo / CELL) * CELL;
    // The extra one keeps the furthest tuft inside: with x from 0.2 to 1.0 the origin is 0, and
    // the tuft at 1.0 falls in column 2 of 3.
    columns_ = static_cast<int>(std::floor((hi.x - origin_.x) / CELL)) + 1;
    rows_ = static_cast<int>(std::floor((hi.y - origin_.y) / CELL)) + 1;
    const int cells = columns_ * rows_;
    std::vector<int> cellOf(matrices->size(), -1);
    cellStart_.assign(cells + 1, 0);
    for (std::size_t i = 0; i < matrices->size(); ++i) {
        const glm::vec3 p = TuftGrid::PositionOf((*matrices)[i]);
        if (Placed(p)) {
            // CellAt reads origin_, columns_ and rows_, so these must be set by now.
            cellOf[i] = CellAt({p.x, p.z});
            ++cellStart_[cellOf[i] + 1];
        }
    }
    // Each count sits one slot late, so the running sum turns counts into starts: cells with 2, 0
    // and 3 tufts go from 0, 2, 0, 3 to 0, 2, 2, 5.
    for (int c = 0; c < cells; ++c) {
        cellStart_[c + 1] += cellStart_[c];
    }
    tufts_.resize(cellStart_[cells]);
    positions_.resize(cellStart_[cells]);
    // A write cursor for each cell, copied because cellStart_ must keep the starts.
    std::vector<int> next(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < matrices->size(); ++i) {
        if (cellOf[i] >= 0) {
            const glm::vec3 p = TuftGrid::PositionOf((*matrices)[i]);
            positions_[next[cellOf[i]]] = {p.x, p.z};
            // The cursor moves on only here, after the position is stored, so both arrays stay in
            // the same order.
            tufts_[next[cellOf[i]]++] = static_cast<int>(i);
        }
    }
    // Recount adds differences, so the counts and the sums must all start from zero.
    counts_.assign(cells, 0);
    neighbours_.assign(cells, 0);
    centroids_.resize(cells);
    // Rounded up, so 9 columns make 3 blocks, the last one partly filled.
    blockColumns_ = (columns_ + BLOCK - 1) / BLOCK;
    blockRows_ = (rows_ + BLOCK - 1) / BLOCK;
    blocks_.assign(static_cast<std::size_t>(blockColumns_) * blockRows_, 0);
    RecountAll(*removed);
    // Tufts already removed when the layout is read are not part of the total.
    total_ = remaining_;
}

void SnowMap::Recount(int cell, const std::vector<bool>& removed) {
    int count = 0;
    glm::vec2 sum(0.0f);
    for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
        if (!removed[tufts_[k]]) {
            ++count;
            sum += positions_[k];
        }
    }
    // The differences must be taken before counts_ is overwritten. A cell going from 3 tufts to 1
    // passes -2 to the total, its neighbours and its block.
    remaining_ += count - counts_[cell];
    AddToNeighbours(cell, count - counts_[cell]);
    // With 10 rows, cell 57 is x 5, z 7, which lies in block 1, 1.
    blocks_[(cell / rows_ / BLOCK) * blockRows_ + (cell % rows_) / BLOCK] += count - counts_[cell];
    counts_[cell] = count;
    centroids_[cell] = count > 0 ? sum / static_cast<float>(count) : Centre(cell);
}

void SnowMap::RecountAll(const std::vector<bool>& removed) {
    for (int c = 0; c < static_cast<int>(counts_.size()); ++c) {
        Recount(c, removed);
    }
}

void SnowMap::AddToNeighbours(int cell, int change) {
    if (change != 0) {
        // Being neighbours is mutual, so the cells that count this one are the same cells it
        // counts.
        ForEachNeighbour(cell, [&](int neighbour) { neighbours_[neighbour] += change; });
    }
}

float SnowMap::Weight(int cell) const { return WeightWithout(cell, 0); }

float SnowMap::WeightWithout(int cell, int lost) const {
    // A cell amid snow has about one tuft in each of its neighbours.
    constexpr float full = static_cast<float>(Neighbours());
    // With 14 tufts around, alone is 0.5 and each tuft weighs 1 + 45 * 0.25 = 12.25; with none it
    // weighs 46. Without the clamp, more than 28 tufts would give a negative value, and squaring
    // would raise the weight again.
    const float alone = std::clamp(1.0f - static_cast<float>(neighbours_[cell] - lost) / full, 0.0f, 1.0f);
    // Squared: a tuft at the edge of the snow gains a little, one left on its own a lot.
    return static_cast<float>(counts_[cell]) * (1.0f + LONE_BONUS * alone * alone);
}

int SnowMap::CellAt(const glm::vec2& point) const {
    const float fx = std::floor((point.x - origin_.x) / CELL);
    const float fz = std::floor((point.y - origin_.y) / CELL);
    if (!(fx >= 0.0f && fz >= 0.0f && fx < static_cast<float>(columns_) && fz < static_cast<float>(rows_))) {
        return -1;
    }
    return static_cast<int>(fx) * rows_ + static_cast<int>(fz);
}

int SnowMap::SnowAround(const glm::vec2& point, float radius) const {
    // A non-finite coordinate has no valid conversion to int, so it must not get further.
    if (columns_ == 0 || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return 0;
    }
    const float block = CELL * BLOCK;
    // Whole blocks are summed, so the result may include snow outside the square, but zero means
    // the square is bare. At 2.5 metres from the origin with radius 1, blocks 0 and 1 are read,
    // covering 0 to 4 metres.
    const int x0 = std::max(0, static_cast<int>(std::floor((point.x - radius - origin_.x) / block)));
    const int x1 = std::min(blockColumns_ - 1, static_cast<int>(std::floor((point.x + radius - origin_.x) / block)));
    const int z0 = std::max(0, static_cast<int>(std::floor((point.y - radius - origin_.y) / block)));
    const int z1 = std::min(blockRows_ - 1, static_cast<int>(std::floor((point.y + radius - origin_.y) / block)));
    int snow = 0;
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            snow += blocks_[static_cast<std::size_t>(x) * blockRows_ + z];
        }
    }
    return snow;
}

glm::vec2 SnowMap::Centre(int cell) const {
    // Undoes the x * rows_ + z index; the half steps from the cell's corner to its middle.
    return origin_ + glm::vec2(static_cast<float>(cell / rows_) + 0.5f, static_cast<float>(cell % rows_) + 0.5f) * CELL;
}
