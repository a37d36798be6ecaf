#pragma once
#include <string_view>

namespace engine {

// Values every shader sees. The world curvature reads two of them:
//   "_G_WorldCurveStart"    horizontal distance from the view's centre on the ground where bending begins
//   "_G_WorldCurveStrength" how fast the ground falls away past it (see WorldCurve)
class Shader {
public:
    static constexpr std::string_view kWorldCurveStart = "_G_WorldCurveStart";
    static constexpr std::string_view kWorldCurveStrength = "_G_WorldCurveStrength";

    static void SetGlobalFloat(std::string_view name, float value);
    // 0 for a value never set.
    static float GetGlobalFloat(std::string_view name);
    // Forgets every global value (tests, scene reloads).
    static void ClearGlobals();
};

}  // namespace engine
