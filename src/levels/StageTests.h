#pragma once
#include "platform/scene/Component.h"

class Stage;

// Remote tuning of stages: their size and whether obstacles stay. It must sit on an ancestor of the
// levels, since the obstacle removal searches its own descendants.
class StageTests : public engine::Behaviour<StageTests> {
public:
    static constexpr const char* OBSTACLE_TAG = "Obstacle";
    static constexpr const char* ROADBLOCKER_NAME = "RoadBlocker_";

    float scale = 1.0f;

    // Challenge stages keep their size.
    void ScaleStage(Stage& stage);
    // Only when obstacles are switched off remotely, and never in a challenge level; road blockers stay.
    void RemoveObstacles(bool specialLevel);

protected:
    void Awake() override;
};
