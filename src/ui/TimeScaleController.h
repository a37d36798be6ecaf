#pragma once
#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

// Development aid: hold a key for slow motion.
class TimeScaleController : public engine::Behaviour<TimeScaleController> {
public:
    float timeScale = 1.0f;
    engine::KeyCode slowMoButton = engine::KeyCode::S;
    float slowMoScale = 0.2f;

    // Sets the game speed with a physics step that keeps the same number of steps per game second.
    static void SetTimeScale(float scale);

protected:
    void Update() override;
};
