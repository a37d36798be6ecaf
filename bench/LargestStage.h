#pragma once
#include "core/StaticHelper.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/LevelLoaderData.h"
#include "platform/scene/Scene.h"
#include "snow/GrassController.h"

// The stage of the content with the most snow, found by laying each one out in `level` (which is left on
// the last one tried); null when the content has none.
inline engine::GameObject* LargestStage(Level& level, engine::Scene& scene) {
    const LevelLoaderData& data = *StaticHelper::levelController->data;
    engine::GameObject* largest = nullptr;
    int most = -1;
    for (int d = 0; d < LevelLoaderData::DIFFICULTY_COUNT; ++d) {
        for (engine::GameObject* stage : data.List(static_cast<LevelLoaderData::Difficulty>(d))) {
            level.stages = {stage};
            level.stageNumber = 0;
            level.LoadNextStage();
            scene.RemoveDestroyed();
            if (StaticHelper::grassController->GetTotalObjects() > most) {
                most = StaticHelper::grassController->GetTotalObjects();
                largest = stage;
            }
        }
    }
    return largest;
}
