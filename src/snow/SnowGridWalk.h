#pragma once
#include <cmath>

#include <glm/glm.hpp>

// The snow field's grid on the ground: X outer, Z inner, each from -limit up to +limit inclusive.
// Coordinates are advanced by adding the spacing in single precision, so which points exist depends on
// the accumulated rounding; every caller must walk through here to see the same points.
class SnowGridWalk {
public:
    // False when the spacing cannot advance a coordinate across the limits (not positive, not finite,
    // or too small for their magnitude): such a walk would never end.
    static bool CanWalk(const glm::vec2& limits, float spacing) {
        return std::isfinite(spacing) && spacing > 0.0f && Advances(limits.x, spacing) && Advances(limits.y, spacing);
    }

    // Calls visit(x, z) for every grid point; visits nothing when the walk cannot advance.
    template <typename Visit>
    static void ForEach(const glm::vec2& limits, float spacing, Visit&& visit) {
        if (!CanWalk(limits, spacing)) {
            return;
        }
        for (float x = -limits.x; x <= limits.x; x += spacing) {
            for (float z = -limits.y; z <= limits.y; z += spacing) {
                visit(x, z);
            }
        }
    }

private:
    // The step is smallest relative to the coordinate at the ends of the walk. A negative (or NaN) limit
    // walks nothing and so never stalls.
    static bool Advances(float limit, float spacing) {
        return !(limit >= 0.0f) || (limit + spacing > limit && -limit + spacing > -limit);
    }
};
