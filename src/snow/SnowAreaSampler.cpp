/*
 * Combines two layer probes, built with the same probe radius and area, into one yes or no for
 * snow. IsSnowByQuery states the same rule separately, so a change to the rule must be made in
 * both places.
 */
#include "snow/SnowAreaSampler.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Layers.h"

namespace {

unsigned GrassMask() { return engine::Layers::GetMask({"Grass"}); }

unsigned NoGrassMask() { return engine::Layers::GetMask({"NoGrass"}); }

// A negative or undefined limit walks nothing, so it adds nothing to the area.
float AreaRadius(const glm::vec2& worldLimits) {
    // The comparison is false for NaN too, which therefore becomes 0.
    const auto reach = [](float limit) { return limit > 0.0f ? limit : 0.0f; };
    // Limits (3, 4) give 5, the distance to the grid's corner, so the corner points at ground
    // height 0 are covered.
    return glm::length(glm::vec2(reach(worldLimits.x), reach(worldLimits.y)));
}

}  // namespace

SnowAreaSampler::SnowAreaSampler(const glm::vec2& worldLimits)
    : grass_(GrassMask(), kProbeRadius, AreaRadius(worldLimits)),
      noGrass_(NoGrassMask(), kProbeRadius, AreaRadius(worldLimits)) {}

bool SnowAreaSampler::IsSnow(const glm::vec3& point) const { return grass_.Touches(point) && !noGrass_.Touches(point); }

bool SnowAreaSampler::IsSnowByQuery(const glm::vec3& point) {
    return engine::Physics().CheckSphere(point, kProbeRadius, GrassMask()) &&
           !engine::Physics().CheckSphere(point, kProbeRadius, NoGrassMask());
}
