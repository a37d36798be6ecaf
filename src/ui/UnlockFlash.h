#pragma once
#include "platform/scene/Component.h"

// A burst of light that plays every time its element is switched on, then switches it off again.
class UnlockFlash : public engine::Behaviour<UnlockFlash> {
public:
    static constexpr float DURATION = 0.8f;
    static constexpr float START_SCALE = 0.4f;
    static constexpr float END_SCALE = 1.6f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
