#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "snow/SoundEffect.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class Car;
class Level;
class LevelController;
class CameraController;

// The move between two stages of a level: a magnet lifts the car away, the camera swings off the old
// stage, the next one is built out of sight, the camera swings back and the magnet sets the car down
// on the new spawn point.
class StageAnimator : public engine::Behaviour<StageAnimator> {
public:
    static constexpr float MOVE_DISTANCE = 60.0f;
    static constexpr float FLY_AWAY_DURATION = 0.75f;
    static constexpr float MAGNET_DOWN_DURATION = 0.75f;
    static constexpr float MAGNET_TOP_HEIGHT = 50.0f;
    static constexpr float MAGNET_PICKUP_CAR_DISTANCE = 1.0f;
    static constexpr float MAGNET_PICKUP_CAR_DURATION = 0.25f;
    static constexpr const char* MAGNET_NAME = "Magnet";
    static constexpr const char* ATTACH_POINT_NAME = "MagnetAttachPoint";
    // The catalogue section that holds the transition's sounds.
    static constexpr const char* SOUNDS_SECTION = "stageAnimator";

    SoundEffectPtr cameraTransition;
    SoundEffectPtr magnetAttachCar;
    SoundEffectPtr magnetReleaseCar;
    SoundEffectPtr magnetDown;
    SoundEffectPtr magnetUp;
    CameraController* cameraController = nullptr;
    engine::Camera* cam = nullptr;
    engine::GameObject* magnet = nullptr;
    // The next transition is skipped: the next stage loads at once.
    bool skipAnimations = false;

    // The transition to the next stage of the level in play of `levels`.
    void PlayStageTransition(LevelController& levels);
    // Ends a transition in progress where it is: the magnet hidden, the camera and the car back in place.
    void StopTransition();
    // The scene's animator, when there is one.
    static void StopAny();
    // The step of the transition in progress (1..21), 0 when none is.
    int transitionStep() const { return step_; }
    // The transition's sounds from the sound catalogue; those it cannot read stay silent, with an error.
    void LoadSounds(const std::filesystem::path& catalogue);

    // Where on the car the magnet holds it, in the car's space.
    static glm::vec3 MagnetOffset(const Car& car);
    // The scene's transition step, or null, for the automation driver.
    static nlohmann::json StateJson();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;

private:
    void AddPickUp(engine::SequenceHandle& sequence);
    void AddCameraSwing(engine::SequenceHandle& sequence);
    void AddSetDown(engine::SequenceHandle& sequence);
    // Marks the start of step `number`, so the state shows the step in progress.
    void Step(engine::SequenceHandle& sequence, int number, std::function<void()> action = {});
    engine::TweenHandle MagnetMoveBy(float dy, float duration, engine::Ease ease);
    void PlaceMagnetAbove(const glm::vec3& target, const glm::vec3& offset);
    void AttachCarToMagnet(Car& car);
    void ReleaseCar(Car& car);
    engine::Transform* CameraTransform() const;
    void SetFollow(bool on) const;
    static void Play(const SoundEffectPtr& sound);

    Level* CurrentLevel() const;
    Car* CurrentCar() const;

    LevelController* levels_ = nullptr;  // whose stage is changing
    engine::SequenceHandle sequence_;
    int step_ = 0;
    float turned_ = 0.0f;  // degrees the magnet has turned in step 7 so far
};
