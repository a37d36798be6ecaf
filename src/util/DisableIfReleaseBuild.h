#pragma once
#include "platform/scene/Component.h"

// Hides development-only objects in release builds unless development tools are switched on.
class DisableIfReleaseBuild : public engine::Behaviour<DisableIfReleaseBuild> {
public:
    // Set by the debug menu's "enabled in release" switch.
    static inline bool developmentToolsEnabled = false;

    static bool StaysActive(bool debugBuild) { return debugBuild || developmentToolsEnabled; }

protected:
    void Start() override;
};
