/*
 * Sorts tuft indices into square cells on the ground so that a clearing volume visits just the
 * cells its reach overlaps. Build measures the field, chooses a cell size and fills one flat index
 * array; Collect turns the volume into spans of columns and rows, tests the tufts there and the
 * strays, and sorts the hits. Positions are not stored, so Collect needs the same matrices Build
 * was given and a removed flag for each of them.
 */
#include "snow/TuftGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// About 64 tufts of a full field per cell: a clearing volume of a few metres then tests a few hundred.
constexpr float kSpacingsPerCell = 8.0f;
// Sparse or scattered fields widen their cells until there are at most this many tufts per cell.
constexpr double kMinTuftsPerCell = 4.0;
// The volume's reach is widened a little so rounding in the squared distance never hides a tuft from it.
constexpr double kReachWidening = 1e-5;
// The squares of distances this tiny can round to 0 in single precision, so even a volume of
// radius 0 reaches such a tuft. The relative widening adds nothing at radius 0.
constexpr double kReachSlack = 1e-22;

// Height plays no part in choosing a cell, so y is not checked.
bool StandsSomewhere(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.z); }

}  // namespace

void TuftGrid::Clear() {
    columns_ = 0;
    rows_ = 0;
    cellStart_.clear();
    indices_.clear();
    strays_.clear();
}

void TuftGrid::Build(const std::vector<glm::mat4>& matrices, float spacing) {
    Clear();
    glm::vec2 lo(std::numeric_limits<float>::infinity());
    glm::vec2 hi(-std::numeric_limits<float>::infinity());
    std::size_t placed = 0;
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const glm::vec3 p = PositionOf(matrices[i]);
        if (!StandsSomewhere(p)) {
            // Kept out of lo and hi, since one infinite coordinate would leave no usable extent to
            // divide into cells.
            strays_.push_back(static_cast<int>(i));
            continue;
        }
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
        ++placed;
    }
    if (placed == 0) {
        // columns_ is still 0 here, which tells Collect to skip the cells and test the strays
        // alone.
        return;
    }
    ChooseCells(lo, hi, placed, spacing);

    // Counting sort by cell; walking the tufts in index order keeps every cell's list ascending.
    std::vector<int> cellOf(matrices.size(), -1);
    // Counts go in one place to the right of their cell, so that the running sum below turns them
    // into starts. Cells holding 2, 0 and 3 tufts give 0, 2, 0, 3 and then 0, 2, 2, 5; the extra
    // last entry ends the last cell.
    cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const glm::vec3 p = PositionOf(matrices[i]);
        if (StandsSomewhere(p)) {
            cellOf[i] = CellOf(p);
            ++cellStart_[cellOf[i] + 1];
        }
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c) {
        cellStart_[c] += cellStart_[c - 1];
    }
    indices_.resize(placed);
    // A copy of the starts serves as write positions, because advancing cellStart_ itself would
    // spoil the ranges.
    std::vector<int> next(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        if (cellOf[i] >= 0) {
            indices_[next[cellOf[i]]++] = static_cast<int>(i);
        }
    }
}

void TuftGrid::ChooseCells(const glm::vec2& lo, const glm::vec2& hi, std::size_t tufts, float spacing) {
    origin_ = glm::dvec2(lo);
    const glm::dvec2 extent = glm::dvec2(hi) - glm::dvec2(lo);
    cellSize_ = std::isfinite(spacing) && spacing > 0.0f ? double(spacing) * kSpacingsPerCell : 1.0;
    const double mostCells = std::floor(double(tufts) / kMinTuftsPerCell) + 1.0;
    const auto cellsAlong = [&](double length) { return std::floor(length / cellSize_) + 1.0; };
    // Ends at the latest when one cell holds the whole extent. With 100 tufts over 40 by 40 at
    // spacing 0.5, at most 26 cells are allowed: size 4 gives 121, size 8 gives 36, and size 16
    // gives 9. The counts stay in double until they are small enough for an int.
    while (cellsAlong(extent.x) * cellsAlong(extent.y) > mostCells) {
        cellSize_ *= 2.0;
    }
    columns_ = static_cast<int>(cellsAlong(extent.x));
    rows_ = static_cast<int>(cellsAlong(extent.y));
}

int TuftGrid::CellOf(const glm::vec3& position) const {
    const int column =
        std::clamp(static_cast<int>(std::floor((double(position.x) - origin_.x) / cellSize_)), 0, columns_ - 1);
    const int row =
        std::clamp(static_cast<int>(std::floor((double(position.z) - origin_.y) / cellSize_)), 0, rows_ - 1);
    // Collect computes the same formula, so the two must change together. With 3 rows, column 2
    // and row 1 make cell 7.
    return column * rows_ + row;
}

TuftGrid::CellSpan TuftGrid::Span(double lo, double hi, double origin, int cells) const {
    const double first = std::floor((lo - origin) / cellSize_);
    const double last = std::floor((hi - origin) / cellSize_);
    // Decided in double, before any cast, because a far or huge volume may give values no int can
    // hold. The empty span 0 to -1 makes the caller's loop run zero times.
    if (first > cells - 1 || last < 0.0) {
        return {0, -1};
    }
    // An undefined end (a volume at no finite place) widens the span to the whole grid.
    return {std::isnan(first) ? 0 : static_cast<int>(std::max(first, 0.0)),
            std::isnan(last) ? cells - 1 : static_cast<int>(std::min(last, double(cells - 1)))};
}

void TuftGrid::Collect(const glm::vec3& centre, float sqrRadius, const std::vector<glm::mat4>& matrices,
                       const std::vector<bool>& removed, std::vector<int>& hits) const {
    hits.clear();
    // Written as a negation so that a NaN radius returns here as well.
    if (!(sqrRadius >= 0.0f)) {
        return;  // no squared distance is at most a negative radius
    }
    const double reach = std::sqrt(double(sqrRadius)) * (1.0 + kReachWidening) + kReachSlack;
    if (columns_ > 0) {
        const CellSpan xs = Span(double(centre.x) - reach, double(centre.x) + reach, origin_.x, columns_);
        const CellSpan zs = Span(double(centre.z) - reach, double(centre.z) + reach, origin_.y, rows_);
        for (int column = xs.first; column <= xs.last; ++column) {
            for (int row = zs.first; row <= zs.last; ++row) {
                const int cell = column * rows_ + row;
                for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    Test(indices_[k], centre, sqrRadius, matrices, removed, hits);
                }
            }
        }
    }
    for (int index : strays_) {
        Test(index, centre, sqrRadius, matrices, removed, hits);
    }
    // Cells are visited column by column and strays come last, so the hits are not yet in index
    // order.
    std::sort(hits.begin(), hits.end());
}

void TuftGrid::Test(int index, const glm::vec3& centre, float sqrRadius, const std::vector<glm::mat4>& matrices,
                    const std::vector<bool>& removed, std::vector<int>& hits) const {
    // Being in a visited cell only means the tuft may be near; this exact test decides, so the
    // widened reach adds no false hits.
    if (!removed[index] && Reaches(centre, sqrRadius, PositionOf(matrices[index]))) {
        hits.push_back(index);
    }
}

std::size_t TuftGrid::memoryBytes() const {
    return (cellStart_.capacity() + indices_.capacity() + strays_.capacity()) * sizeof(int) + sizeof(*this);
}
