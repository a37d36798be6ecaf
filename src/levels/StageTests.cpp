/*
 * Applies remote tuning to levels: Awake reads the size factor that ScaleStage multiplies into a
 * stage, and RemoveObstacles clears tagged obstacles beneath this object.
 */
#include "levels/StageTests.h"

#include <string_view>

#include "levels/Level.h"
#include "levels/Stage.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "util/TransformExtensions.h"

void StageTests::Awake() { scale = VessaConfigAccess::GetStageScale(); }

void StageTests::ScaleStage(Stage& stage) {
    if (stage.owner && stage.owner->IsSpecial()) {
        return;
    }
    // The factor multiplies the stage's present scale, so repeated calls compound: 1.2 applied
    // twice gives 1.44. Call it once per stage.
    stage.transform().SetLocalScale(stage.transform().localScale() * scale);
    engine::Physics().SyncTransforms();
}

void StageTests::RemoveObstacles(bool specialLevel) {
    if (specialLevel || !VessaConfigAccess::GetDestroyObstacles()) {
        return;
    }
    for (engine::GameObject* obstacle : TransformExtensions::FindObjectsWithTag(transform(), OBSTACLE_TAG)) {
        if (!std::string_view(obstacle->name()).starts_with(ROADBLOCKER_NAME) && obstacle->scene()) {
            obstacle->scene()->Destroy(*obstacle);
        }
    }
}
