#pragma once
#include "platform/scene/Component.h"

// The game scene's start-up object: restores the sound switches and sets the frame rate.
class Runner : public engine::Behaviour<Runner> {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

protected:
    void Awake() override;
    void Start() override;
};
