/*
 * Checks TuftGrid's cell search against a plain scan that tests the tufts one by one with the same
 * Reaches() rule. A test fills the matrices, builds the grid from them and then compares the
 * indices from Collect() with those from the scan. The inputs aim at cell borders, odd radii and
 * positions that are infinite, not a number or very far away.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "snow/TuftGrid.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// An identity matrix with the position in its fourth column, where a translation is stored.
glm::mat4 At(const glm::vec3& p) {
    glm::mat4 m(1.0f);
    m[3] = glm::vec4(p, 1.0f);
    return m;
}

// Every remaining tuft the volume reaches, by a scan of all of them.
std::vector<int> Scan(const std::vector<glm::mat4>& matrices, const std::vector<bool>& removed, const glm::vec3& centre,
                      float sqrRadius) {
    std::vector<int> hits;
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        if (!removed[i] && TuftGrid::Reaches(centre, sqrRadius, TuftGrid::PositionOf(matrices[i]))) {
            hits.push_back(static_cast<int>(i));
        }
    }
    // The indices come out in ascending order, and the tests compare whole vectors, so Collect()
    // has to return that order as well.
    return hits;
}

class TuftGridTest : public ::testing::Test {
protected:
    // Call this once the matrices are complete and before marking tufts as removed, because it
    // clears the flags.
    void Build(float spacing) {
        removed.assign(matrices.size(), false);
        grid.Build(matrices, spacing);
    }

    std::vector<int> Collect(const glm::vec3& centre, float sqrRadius) const {
        std::vector<int> hits;
        grid.Collect(centre, sqrRadius, matrices, removed, hits);
        return hits;
    }

    std::vector<glm::mat4> matrices;
    std::vector<bool> removed;
    TuftGrid grid;
};

// Each tuft in turn sits exactly at the edge of a volume's reach, so every cell border is crossed.
TEST_F(TuftGridTest, FindsTuftsExactlyAtTheReachInNeighbouringCells) {
    // Adding 0.1 repeatedly gathers rounding error, so tufts land slightly to either side of the
    // cell borders.
    for (float x = -2.0f; x <= 2.0f; x += 0.1f) {
        for (float z = -0.5f; z <= 0.5f; z += 0.1f) {
            matrices.push_back(At({x, 0.0f, z}));
        }
    }
    Build(0.1f);
    const glm::vec3 offsets[] = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.37f}, {0.3f, 0.2f, -0.4f}, {1e-3f, 0, 0}};
    for (std::size_t j = 0; j < matrices.size(); ++j) {
        const glm::vec3 tuft = TuftGrid::PositionOf(matrices[j]);
        for (const glm::vec3& offset : offsets) {
            const glm::vec3 centre = tuft - offset;
            // The distance is taken again from the rounded centre. The square of the offset itself
            // could come out slightly smaller and leave the tuft just out of reach.
            const glm::vec3 d = centre - tuft;
            const float sqrRadius = glm::dot(d, d);
            const std::vector<int> hits = Collect(centre, sqrRadius);
            ASSERT_EQ(hits, Scan(matrices, removed, centre, sqrRadius)) << "tuft " << j;
            ASSERT_TRUE(std::find(hits.begin(), hits.end(), static_cast<int>(j)) != hits.end());
        }
    }
}

TEST_F(TuftGridTest, AgreesWithAScanForOddVolumesAndTuftsAtNoFinitePlace) {
    for (int i = 0; i < 200; ++i) {
        matrices.push_back(At({static_cast<float>(i % 20) * 0.25f, 0.0f, static_cast<float>(i / 20) * 0.25f}));
    }
    matrices.push_back(At({kInf, 0.0f, 1.0f}));
    matrices.push_back(At({kNaN, 0.0f, 1.0f}));
    matrices.push_back(At({1e30f, 0.0f, -1e30f}));  // far away: the cells widen rather than multiply
    Build(0.25f);
    // Set after Build(), so the search has to read the flags at the time of the query.
    removed[5] = true;
    // The 203 tufts allow 4272 bytes. Cells 0.25 wide reaching out to 1e30 would need vastly more.
    EXPECT_LT(grid.memoryBytes(), matrices.size() * 16 + 1024);
    struct Case {
        glm::vec3 centre;
        float sqrRadius;
    };
    const Case cases[] = {{{1, 0, 1}, 1.0f},    {{1, 0, 1}, 0.0f},    {{1.25f, 0, 0.5f}, 0.0f},
                          {{1, 0, 1}, -1.0f},   {{1, 0, 1}, kNaN},    {{1, 0, 1}, kInf},
                          {{kNaN, 0, 1}, 1.0f}, {{kInf, 0, 0}, kInf}, {{50, 0, 50}, 4.0f},
                          {{-3, 0, 2}, 16.0f},  {{2, 3, 2}, 9.0f},    {{1e30f, 0, -1e30f}, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Collect(c.centre, c.sqrRadius), Scan(matrices, removed, c.centre, c.sqrRadius))
            << c.centre.x << ", " << c.centre.y << ", " << c.centre.z << " r2 " << c.sqrRadius;
    }
    // Of 203 tufts, the one at infinity counts, since its infinite squared distance is not above
    // an infinite radius. The NaN one fails every comparison.
    EXPECT_EQ(Collect({1, 0, 1}, kInf).size(), 201u) << "all but the removed tuft and the one at no place";
}

TEST_F(TuftGridTest, AnEmptyFieldFindsNothing) {
    Build(0.1f);
    EXPECT_TRUE(Collect(glm::vec3(0.0f), kInf).empty());
}

}  // namespace
