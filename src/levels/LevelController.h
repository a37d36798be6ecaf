#pragma once
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "levels/LevelContext.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "util/SaturatingInt.h"

namespace engine {
class GameObject;
}  // namespace engine

class Car;
class GrassController;
class Stage;
class Level;
class LevelLoaderData;
struct LevelPremadeData;

// Owns the level in play and every move between levels: start, restart, continue, next, challenge and
// back; runs the level-complete sequence with the podium under the car.
class LevelController : public engine::Behaviour<LevelController> {
public:
    static constexpr float COMPLETED_ANIMATION_DELAY = 0.75f;
    static constexpr float MUSIC_FADE_DURATION = 3.5f;
    static constexpr std::int32_t CHALLENGE_LIVES_AFTER_WIN = 5;

    GrassController* grassController = nullptr;
    // Handed by the wiring step; its levels and stages work with it too.
    LevelContext context;
    // Without a catalogue no level is ever started.
    std::shared_ptr<LevelLoaderData> data;
    std::shared_ptr<LevelPremadeData> OverrideLevel;
    Level* currentLevel = nullptr;
    bool ignorePremades = false;
    std::int32_t level = 0;
    // The last level index: its number (index + 1) is the largest a 32-bit counter holds; from there on
    // the game stays on it.
    static constexpr std::int32_t LAST_LEVEL = SaturatingInt::kMax - 1;
    static std::int32_t NextLevel(std::int32_t index) { return index < LAST_LEVEL ? index + 1 : LAST_LEVEL; }

    // The camera between levels and on the podium; the scene sets them to fit its camera rig.
    float cameraRestSize = 23.0f;
    float cameraRigRestHeight = 48.0f;
    float podiumCameraSize = 12.0f;
    float podiumCameraRigHeight = 49.0f;

    // What the screens show of the level in play; raised as it happens.
    // A level was entered: its zero-based number and whether it is a challenge.
    engine::Event<int, bool> OnLevelEntered;
    // The stage in play and the level's stage count.
    engine::Event<int, int> OnLevelProgressChanged;
    // The share of the stage's snow cleared, 0 to 1.
    engine::Event<float> OnStageProgressChanged;
    // The last stage of a normal level has begun.
    engine::Event<> OnFinalStageReached;
    engine::Event<> OnLevelCompleted;

    void StartLevel();
    void StartSpecialLevel(std::int32_t lvlnum);
    void RestartLevel();
    void ContinueLevel();
    void UnloadCurrentLevel();
    void LoadNextLevel();
    void LoadSpecialLevel();
    void LoadBasicLevel();
    void OnLevelComplete();
    void onLevelCompletedAnimation();
    void unloadLevelCompletedObjects();
    void OnLevelFailed();
    // Stops the current car's driving and lets its tracks stay.
    void FinishCurrentCar();

    // Index, challenge flag, stage, stage count, completion and stage names, for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void Start() override;

private:
    Level& CreateLevelObject(const char* name);
    void ResetCameraSize();
    void ClearEffects();
    void AdvanceChallengeCounter();
    void CloseChallengeLevel();
    void PlayWinSounds();
    engine::GameObject* RaisePodium(const Car& car, Stage& stage);
    void ZoomOnPodium();
    static void SetFollow(bool on);

    std::uint64_t podiumCall_ = 0;  // the podium animation waiting to run
};
