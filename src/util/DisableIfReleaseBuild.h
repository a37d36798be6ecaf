#pragma once
#include "platform/scene/Component.h"

// Hides development-only objects in release builds unless development tools are switched on.
class DisableIfReleaseBuild : public engine::Behaviour<DisableIfReleaseBuild> {
public:
    // The debug menu's "enabled in release" switch; the game takes it from the command line (--dev).
    static inline bool developmentToolsEnabled = false;

    static bool StaysActive(bool debugBuild) { return debugBuild || developmentToolsEnabled; }
    // Whether development objects and keys are there in this build and run.
    static bool DevelopmentToolsOn();

protected:
    void Start() override;
};
