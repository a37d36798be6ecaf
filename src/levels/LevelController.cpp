/*
 * Runs one level at a time as a child object and carries play from one level to the next. Start
 * restores the saved index and creates the first level; the Load methods clear the podium state,
 * unload the old level, create the new one and then raise OnLevelEntered. A win stores progress at
 * once and schedules the podium for a moment later, so podiumCall_ links OnLevelComplete, the
 * animation and the clean-up that may cancel it. The index in level belongs to normal levels and
 * stays put while a challenge is played.
 */
#include "levels/LevelController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "levels/GameController.h"
#include "levels/Level.h"
#include "levels/LevelContext.h"
#include "levels/LevelLoaderData.h"
#include "levels/LevelPodiumConfetti.h"
#include "levels/Stage.h"
#include "levels/StageAnimator.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "progression/VessaTracker.h"
#include "snow/Audio.h"
#include "snow/AudioManager.h"
#include "snow/VisualsController.h"
#include "util/TransformExtensions.h"
#include "vehicle/CameraController.h"
#include "vehicle/Car.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

namespace {

// World height at which the podium appears; RaisePodium tweens it from here up to 0.
constexpr float PODIUM_START_HEIGHT = -1.0f;
// An offset added to the car's local height, not a height to reach.
constexpr float CAR_PODIUM_LIFT = 0.675f;
constexpr float CAR_PODIUM_LIFT_DURATION = 0.2f;
constexpr float PODIUM_RISE_DURATION = 0.25f;
constexpr float JUMP_HEIGHT = 0.5f;
constexpr float JUMP_DURATION = 0.75f;
constexpr float SPIN_DURATION = 5.0f;
constexpr float ZOOM_DURATION = 0.5f;
constexpr float RIG_MOVE_DURATION = 0.25f;

// The transform above the main camera, which is what gets moved. It is null without a main camera,
// so callers test it before use.
engine::Transform* CameraRig() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().parent() : nullptr;
}


// A kinematic body is not moved by forces or gravity, which leaves the podium tweens in sole
// charge of the car's height and spin. unloadLevelCompletedObjects turns the body dynamic again.
void SetBodyDynamic(Car& car, bool dynamic) {
    if (!car._body) {
        return;
    }
    car._body->SetIsKinematic(!dynamic);
    car._body->SetUseGravity(dynamic);
    if (!dynamic) {
        car._body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    }
}

void SetTrails(const LevelContext& context, bool on) {
    if (CarVisuals* visuals = context.CurrentCarVisuals()) {
        visuals->trailsEnabled = on;
    }
}

// Reads the position afresh on each call and changes y alone, so a height tween does not undo
// sideways movement made meanwhile.
void SetHeight(engine::Transform& t, float y) {
    glm::vec3 p = t.position();
    p.y = y;
    t.SetPosition(p);
}

}  // namespace

void LevelController::Awake() {
    if (data) {
        data->LoadInLevels();
    }
}

void LevelController::Start() {
    if (!data) {
        return;
    }
    // The cap keeps level + 1, the number given to the tracker, within 32 bits even if the stored
    // value is the largest integer.
    level = std::min(PersistentData::LoadLevelNumber(), LAST_LEVEL);
    // Raised here before the level object exists, while the Load methods raise it afterwards, so a
    // listener cannot count on currentLevel being set.
    OnLevelEntered.Invoke(level, false);
    StartLevel();
}

// Sets owner and currentLevel before the caller runs Create or CreateSpecial, so both are in place
// while the stages are built. The previous pointer is overwritten, not destroyed: unload the old
// level first.
Level& LevelController::CreateLevelObject(const char* name) {
    Level& created = gameObject().CreateChild(name).AddComponent<Level>();
    created.owner = this;
    currentLevel = &created;
    return created;
}

void LevelController::StartLevel() {
    CreateLevelObject(Level::NORMAL_NAME).Create(level);
    // The tracker counts from one: index 0 is reported as level 1.
    VessaTracker::LevelStarted(level + 1);
}

// Leaves level untouched, so the normal index is still there when LoadBasicLevel follows.
void LevelController::StartSpecialLevel(std::int32_t lvlnum) { CreateLevelObject(Level::SPECIAL_NAME).CreateSpecial(lvlnum); }

void LevelController::ResetCameraSize() {
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->orthographicSize = cameraRestSize;
    }
}

void LevelController::ClearEffects() {
    if (Effects* effects = Effects::Instance()) {
        effects->ClearAll();
    }
}

// Keeps the Level object and lets it restart itself, unlike UnloadCurrentLevel, which destroys it.
// Running stage animation is stopped first so that it does not act on the restarted stage.
void LevelController::RestartLevel() {
    ResetCameraSize();
    ClearEffects();
    StageAnimator::StopAny();
    if (currentLevel) {
        currentLevel->Restart();
    }
}

// Puts the player back at the spawn point of the stage in play without restarting the level. Does
// nothing when the level, stage, spawn point or player is missing.
void LevelController::ContinueLevel() {
    Stage* stage = currentLevel ? currentLevel->currentStage : nullptr;
    engine::Transform* spawn = stage ? stage->GetPlayerSpawnPoint() : nullptr;
    if (spawn && context.player) {
        context.player->SpawnAt(*spawn);
    }
}

void LevelController::UnloadCurrentLevel() {
    ResetCameraSize();
    ClearEffects();
    StageAnimator::StopAny();
    if (!currentLevel) {
        return;
    }
    // The stages are unloaded while their level still exists; the pointer is cleared last because
    // other methods take a non-null currentLevel as a live level.
    currentLevel->UnloadAllStages();
    gameObject().scene()->Destroy(currentLevel->gameObject());
    currentLevel = nullptr;
}

void LevelController::LoadNextLevel() {
    // Moves the index in memory; OnLevelComplete has already stored the same value on a win. At
    // LAST_LEVEL it stays where it is.
    level = NextLevel(level);
    // Goes before the unload, so that a waiting podium call is cancelled and the car and camera
    // tweens end before the stage is removed.
    unloadLevelCompletedObjects();
    UnloadCurrentLevel();
    StartLevel();
    OnLevelEntered.Invoke(level, false);
}

void LevelController::LoadSpecialLevel() {
    unloadLevelCompletedObjects();
    UnloadCurrentLevel();
    // After a won challenge this is already the following number, since CloseChallengeLevel stored
    // it.
    const std::int32_t number = PersistentData::LoadSpecialLevelNumber();
    StartSpecialLevel(number);
    OnLevelEntered.Invoke(number, true);
}

void LevelController::LoadBasicLevel() {
    unloadLevelCompletedObjects();
    UnloadCurrentLevel();
    StartLevel();
    OnLevelEntered.Invoke(level, false);
}

void LevelController::FinishCurrentCar() {
    if (Car* car = context.CurrentCar()) {
        car->finished = true;
    }
    if (CarVisuals* visuals = context.CurrentCarVisuals()) {
        visuals->TurnOffTrailFading();
    }
}

void LevelController::OnLevelComplete() {
    // Taken before the listeners of OnLevelCompleted run, so the decision further down does not
    // depend on what they do to currentLevel.
    const bool special = currentLevel && currentLevel->IsSpecial();
    VessaTracker::LevelCompleted(level + 1, currentLevel ? currentLevel->GetStageCount() : 0);
    // The progress and the reward the win screen books (a challenge's coins) are stored together.
    engine::Prefs().Transaction([&] {
        // Stores the next index while level keeps the finished one: winning index 4 stores 5, and
        // a restart of the game from the win screen begins at 5.
        PersistentData::SaveLevelNumber(NextLevel(level));
        AdvanceChallengeCounter();
        // Listeners run before the level data is reset and the challenge closed, so they can still
        // read the values of the level just won.
        OnLevelCompleted.Invoke();
        FinishCurrentCar();
        PersistentData::ResetLevelData();
        if (VisualsController* visuals = context.visuals) {
            visuals->ResetWeightedMaterialSwap();
        }
        // Must follow AdvanceChallengeCounter: closing sets the counter back to 0 and the lives to
        // 5, overriding what the advance has just written. A won challenge therefore does not
        // count towards the next one.
        if (special) {
            CloseChallengeLevel();
        }
    });
    PlayWinSounds();
    podiumCall_ = engine::Delayed().Schedule(COMPLETED_ANIMATION_DELAY, [this] { onLevelCompletedAnimation(); }, false, this);
}

// The counter itself refills the lives when it reaches the goal; the crossing is checked here as well.
void LevelController::AdvanceChallengeCounter() {
    const std::int32_t before = PersistentData::LoadSpecialLevelCounter();
    PersistentData::IncrementSpecialLevelCounter();
    const std::int32_t after = PersistentData::LoadSpecialLevelCounter();
    const std::int32_t goal = VessaConfigAccess::GetSpecialLevelGoal();
    // True just on the step that reaches the goal. With a goal of 5, going from 4 to 5 refills the
    // lives, while 5 to 6 does not.
    if (before < goal && goal <= after) {
        PersistentData::SaveSpecialLevelLives(VessaConfigAccess::GetSpecialLevelLives());
    }
}

void LevelController::CloseChallengeLevel() {
    // Comes first so that the reset cannot wipe the values saved below. The number is read back
    // after it, so the reset has to leave that one stored.
    PersistentData::ResetSpecialLevelData();
    PersistentData::SaveSpecialLevelLives(CHALLENGE_LIVES_AFTER_WIN);
    PersistentData::SaveSpecialLevelNumber(SaturatingInt::Add(PersistentData::LoadSpecialLevelNumber(), 1));
    PersistentData::SaveSpecialLevelCounter(0);
    if (VisualsController* visuals = context.visuals) {
        visuals->ClearRandomGrassIndex();
    }
}

void LevelController::PlayWinSounds() {
    Audio* audio = Audio::Instance();
    if (!audio) {
        return;
    }
    audio->stageCompleted->Play();
    // With music off the stage sound still plays, but there is no win tune and nothing to fade.
    if (PersistentData::LoadMusicState()) {
        audio->win->Play();
        if (AudioManager* manager = AudioManager::Instance()) {
            manager->FadeOutMusicTemporarily(MUSIC_FADE_DURATION);
        }
    }
}

void LevelController::onLevelCompletedAnimation() {
    // The call has fired, so its id is spent; zero means that nothing is waiting to be cancelled.
    podiumCall_ = 0;
    Car* car = context.CurrentCar();
    Stage* stage = currentLevel ? currentLevel->currentStage : nullptr;
    // The car or the stage may have gone during the delay, and then there is nothing to raise a
    // podium under.
    if (!car || !stage) {
        return;
    }
    SetBodyDynamic(*car, false);
    engine::GameObject* podium = RaisePodium(*car, *stage);
    // SetRelative turns the lift into an offset: a car at local height 0.1 ends at 0.775. The
    // lambdas hold a reference to the transform, and the target lets the clean-up kill the tween
    // by that same transform.
    engine::Tweens()
        .To([&t = car->transform()] { return t.localPosition().y; },
            [&t = car->transform()](const float& y) { t.SetLocalPosition({t.localPosition().x, y, t.localPosition().z}); },
            CAR_PODIUM_LIFT, CAR_PODIUM_LIFT_DURATION)
        .SetRelative()
        .SetTarget(&car->transform());
    // The hop moves the player's transform and the lift the car's, so neither overwrites the
    // other. Start and end are the same point: the player rises by 0.5 and lands where it stood.
    engine::Transform& player = context.player->transform();
    engine::Tweens()
        .Jump([&player] { return player.position(); }, [&player](const glm::vec3& p) { player.SetPosition(p); },
              player.position(), JUMP_HEIGHT, 1, JUMP_DURATION)
        .SetEase(engine::Ease::OutBounce)
        .SetTarget(&player);
    // The podium takes the car's rotation before both begin a spin of equal duration, which keeps
    // them turning together.
    if (podium) {
        podium->transform().SetRotation(car->transform().rotation());
        TransformExtensions::SpinForever(podium->transform(), SPIN_DURATION);
    }
    TransformExtensions::SpinForever(car->transform(), SPIN_DURATION);
    ZoomOnPodium();
    SetTrails(context, false);
    if (Audio* audio = Audio::Instance()) {
        audio->podiumShow->Play();
    }
}

// Under the stage, so that it goes with it; at the size of its template whatever the stage's scale.
engine::GameObject* LevelController::RaisePodium(const Car& car, Stage& stage) {
    Effects* effects = Effects::Instance();
    const engine::GameObject* podiumTemplate = effects ? effects->LevelCompletePodium : nullptr;
    if (!podiumTemplate) {
        return nullptr;
    }
    const glm::vec3 at = car.transform().position();
    engine::GameObject* podium = effects->Spawn(podiumTemplate, {at.x, PODIUM_START_HEIGHT, at.z},
                                                glm::quat(1, 0, 0, 0), &stage.gameObject());
    // Cancels the scale inherited from the stage: a template scale of 2 under a stage scale of 4
    // gives a local scale of 0.5, which is 2 again in the world.
    podium->transform().SetLocalScale(podiumTemplate->transform().localScale() / stage.transform().lossyScale());
    VisualsController* visuals = context.visuals;
    // currentLevel needs no test here, because the caller obtained the stage from it.
    if (currentLevel->IsSpecial() && visuals && visuals->podiumSpecial) {
        if (auto* mesh = podium->GetComponentInChildren<engine::MeshRenderer>()) {
            mesh->SetSharedMaterial(visuals->podiumSpecial);
        }
    }
    stage.podium = podium;
    engine::Transform& t = podium->transform();
    auto* confetti = podium->GetComponent<LevelPodiumConfetti>();
    // The sequence holds the confetti back until the rise has ended. A podium without the confetti
    // component still rises.
    engine::Tweens()
        .Sequence()
        .Append(engine::Tweens().To([&t] { return t.position().y; }, [&t](const float& y) { SetHeight(t, y); }, 0.0f,
                                    PODIUM_RISE_DURATION))
        .AppendCallback([confetti] {
            if (confetti) {
                confetti->animateConfetti();
            }
        })
        .SetTarget(&t);
    return podium;
}

void LevelController::ZoomOnPodium() {
    // Following stops first, or the camera controller could move the rig against the height tween
    // below.
    SetFollow(false);
    engine::Transform* rig = CameraRig();
    engine::Camera* camera = engine::Camera::main();
    if (!rig || !camera) {
        return;
    }
    // This tween changes the camera but is tagged with the rig, as the next one is, so a single
    // KillByTarget on the rig ends both.
    engine::Tweens()
        .To([camera] { return camera->orthographicSize; }, [camera](const float& s) { camera->orthographicSize = s; },
            podiumCameraSize, ZOOM_DURATION)
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(rig);
    engine::Tweens()
        .To([rig] { return rig->position().y; }, [rig](const float& y) { SetHeight(*rig, y); }, podiumCameraRigHeight,
            RIG_MOVE_DURATION)
        .SetTarget(rig);
}

// Undoes the podium sequence at whatever point it has reached, including before it began, so the
// Load methods call it without checking.
void LevelController::unloadLevelCompletedObjects() {
    // Without the cancel, a level left within the delay would get its podium raised in the level
    // that follows.
    if (podiumCall_ != 0) {
        engine::Delayed().Cancel(podiumCall_);
        podiumCall_ = 0;
    }
    if (engine::Transform* rig = CameraRig()) {
        SetHeight(*rig, cameraRigRestHeight);
        // A zoom still running would pull the rig and the view size away from their rest values
        // again, so it ends before ResetCameraSize below.
        engine::Tweens().KillByTarget(rig);
    }
    Car* car = context.CurrentCar();
    if (car) {
        SetBodyDynamic(*car, true);
    }
    SetFollow(true);
    ResetCameraSize();
    if (car) {
        engine::Tweens().KillByTarget(&car->transform());
        engine::Tweens().KillByTarget(&context.player->transform());
    }
    SetTrails(context, true);
}

void LevelController::SetFollow(bool on) {
    engine::Transform* rig = CameraRig();
    auto* controller = rig ? rig->gameObject().GetComponent<CameraController>() : nullptr;
    if (controller) {
        on ? controller->EnableFollow() : controller->DisableFollow();
    }
}

void LevelController::OnLevelFailed() {
    // A failure that arrives after the win, such as during the podium delay, must not be passed on
    // as a loss.
    if (currentLevel && currentLevel->IsComplete()) {
        return;
    }
    engine::Log::Message("LEVEL FAILED");
    // Challenge failures are left out of the tracker but still reach the game controller. Stage
    // numbers are reported from one, like levels.
    if (currentLevel && !currentLevel->IsSpecial()) {
        VessaTracker::LevelFailed(level + 1, currentLevel->stageNumber + 1);
    }
    if (context.game) {
        context.game->OnPlayerDie();
    }
}

nlohmann::json LevelController::StateJson() const {
    nlohmann::json state = {{"index", level}};
    if (!currentLevel) {
        // The keys stay present with null values, so a reader finds the same fields with or
        // without a level.
        state.update({{"special", nullptr}, {"stage", nullptr}, {"stageCount", nullptr}, {"complete", nullptr},
                      {"stageNames", nullptr}});
        return state;
    }
    nlohmann::json names = nlohmann::json::array();
    for (const engine::GameObject* stageTemplate : currentLevel->stages) {
        names.push_back(stageTemplate->GetComponent<Stage>()->StageName);
    }
    state.update({{"special", currentLevel->IsSpecial()},
                  {"stage", currentLevel->stageNumber},
                  {"stageCount", currentLevel->GetStageCount()},
                  {"complete", currentLevel->IsComplete()},
                  {"stageNames", names}});
    return state;
}
