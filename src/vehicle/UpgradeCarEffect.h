#pragma once
#include "platform/scene/Component.h"

// Replays the particle system on its object every second, for the upgrade effect that stays on screen.
class UpgradeCarEffect : public engine::Behaviour<UpgradeCarEffect> {
public:
    float repeat_after_time = 1.0f;  // counts down; the replay resets it to one second

protected:
    void Update() override;
};
