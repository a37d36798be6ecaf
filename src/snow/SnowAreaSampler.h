#pragma once
#include <glm/glm.hpp>

#include "snow/LayerProbe.h"

// Decides which grid points of the snow field get a tuft: a probe sphere there must touch a collider on
// the "Grass" layer (where the stage lets snow lie) and none on the "NoGrass" layer (its holes).
class SnowAreaSampler {
public:
    static constexpr float kProbeRadius = 0.1f;

    // Reads the stage's snow colliders around the grid of these half extents.
    explicit SnowAreaSampler(const glm::vec2& worldLimits);

    bool IsSnow(const glm::vec3& point) const;
    // The same decision asked of the physics world point by point: the reference the fast one must match.
    static bool IsSnowByQuery(const glm::vec3& point);

private:
    LayerProbe grass_;
    LayerProbe noGrass_;
};
