#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

// Tuft indices bucketed by where the tufts stand on the ground, so a clearing volume tests only the tufts
// near it instead of the whole field. Built once per layout; tufts never move until the next one.
class TuftGrid {
public:
    // The clearing test: full 3D squared distance, inclusive.
    static bool Reaches(const glm::vec3& centre, float sqrRadius, const glm::vec3& tuft) {
        const glm::vec3 d = centre - tuft;
        return glm::dot(d, d) <= sqrRadius;
    }

    static glm::vec3 PositionOf(const glm::mat4& matrix) { return glm::vec3(matrix[3]); }

    // `spacing` is the layout's grid spacing; cells hold a few dozen tufts of a full field.
    void Build(const std::vector<glm::mat4>& matrices, float spacing);
    void Clear();

    // Every tuft not yet removed that the volume reaches, in ascending index order: exactly the tufts, and
    // the order, that a scan of the whole field would find.
    void Collect(const glm::vec3& centre, float sqrRadius, const std::vector<glm::mat4>& matrices,
                 const std::vector<bool>& removed, std::vector<int>& hits) const;

    std::size_t memoryBytes() const;

private:
    struct CellSpan {
        int first;
        int last;
    };

    void ChooseCells(const glm::vec2& lo, const glm::vec2& hi, std::size_t tufts, float spacing);
    int CellOf(const glm::vec3& position) const;
    CellSpan Span(double lo, double hi, double origin, int cells) const;
    void Test(int index, const glm::vec3& centre, float sqrRadius, const std::vector<glm::mat4>& matrices,
              const std::vector<bool>& removed, std::vector<int>& hits) const;

    // Double precision, so far-flung tufts neither overflow nor land in a cell their query misses.
    glm::dvec2 origin_{0.0};
    double cellSize_ = 1.0;
    int columns_ = 0;             // along X
    int rows_ = 0;                // along Z
    std::vector<int> cellStart_;  // cell c holds indices_[cellStart_[c] .. cellStart_[c + 1])
    std::vector<int> indices_;
    std::vector<int> strays_;  // tufts at no finite place; every query tests them
};
