/*
 * Fixes the build kind at compile time through NDEBUG and combines it with the run-time switch.
 * The switch is read once at start, so changing it later does not bring back a hidden object.
 */
#include "util/DisableIfReleaseBuild.h"

#include "platform/scene/GameObject.h"

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

bool DisableIfReleaseBuild::DevelopmentToolsOn() { return StaysActive(kDebugBuild); }

void DisableIfReleaseBuild::Start() {
    if (!DevelopmentToolsOn()) {
        gameObject().SetActive(false);
    }
}
