#include "util/DisableIfReleaseBuild.h"

#include "platform/scene/GameObject.h"

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

void DisableIfReleaseBuild::Start() {
    if (!StaysActive(kDebugBuild)) {
        gameObject().SetActive(false);
    }
}
