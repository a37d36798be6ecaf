/*
 * Creates the car being driven and turns input, falls and collisions into car state, effects and
 * level events. InstantiateSelected is where the car is replaced; it drops the old one before it
 * checks the new template, so a failed load leaves currentCar null and callers must test for that.
 * The new car reports its contacts back through callbacks, which sort them into a first landing or
 * an obstacle hit. The car's own dead flag is shared by the fall check and the crash path, so one
 * car fails the level once.
 */
#include "vehicle/Player.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "snow/Audio.h"
#include "snow/GrassController.h"
#include "snow/HapticFeedback.h"
#include "vehicle/CameraController.h"
#include "vehicle/CameraFollow.h"
#include "vehicle/Car.h"
#include "vehicle/CarAudio.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/Effects.h"

namespace {

using engine::CollisionDetectionMode;

// What a reload carries over from the old car's body.
struct CarPlacement {
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEuler{0.0f};
    bool isKinematic = false;
    bool useGravity = true;
    CollisionDetectionMode detection = CollisionDetectionMode::ContinuousDynamic;
};

// Has to run before InstantiateSelected, which destroys the car being read. Without a car, or
// without a body on it, the defaults above stand: a dynamic body with gravity.
CarPlacement ReadPlacement(Car* car) {
    CarPlacement placement;
    if (!car) {
        return placement;
    }
    placement.localPosition = car->transform().localPosition();
    placement.localEuler = car->transform().localEulerAngles();
    if (car->_body) {
        placement.isKinematic = car->_body->isKinematic();
        placement.useGravity = car->_body->useGravity();
        placement.detection = car->_body->collisionDetectionMode();
    }
    return placement;
}

void ApplyPlacement(Car& car, const CarPlacement& placement) {
    car.transform().SetLocalPosition(placement.localPosition);
    car.transform().SetLocalEulerAngles(placement.localEuler);
    if (car._body) {
        car._body->SetIsKinematic(placement.isKinematic);
        car._body->SetUseGravity(placement.useGravity);
        car._body->SetCollisionDetectionMode(placement.detection);
    }
}

// Both limits are exclusive: 12.5 gives clip 2, exactly 12 gives 1, and exactly 8 gives 0.
int CrashClipIndex(float speed) { return speed > 12.0f ? 2 : (speed > 8.0f ? 1 : 0); }

// The car's own crash sound, else the catalogue's.
SoundEffect* CrashSoundOf(const Car& car) {
    const auto* carAudio = car.gameObject().GetComponent<CarAudio>();
    if (carAudio && carAudio->crashSound) {
        return carAudio->crashSound.get();
    }
    Audio* audio = Audio::Instance();
    return audio ? audio->carCrashDefault.get() : nullptr;
}

}  // namespace

void Player::Awake() { camera_ = engine::Scenes().FindFirstObjectOfType<CameraController>(); }

bool Player::InstantiateSelected() {
    if (currentCar) {
        gameObject().scene()->Destroy(currentCar->gameObject());
        currentCar = nullptr;
        currentCarVisuals = nullptr;
    }
    if (!selectedCar) {
        engine::Log::Error("Player on \"" + gameObject().name() + "\": no car template was handed to it; it drives none");
        return false;
    }
    CarToLoad = selectedCar();
    if (!CarToLoad) {
        return false;
    }
    Car* templateCar = CarToLoad->GetComponent<Car>();
    if (!templateCar || !templateCar->HasCenterOfMass()) {
        // The car would be unusable; the game goes on without one.
        engine::Log::Error(templateCar ? Car::MissingCenterOfMassMessage(CarToLoad->name())
                                       : "car template " + CarToLoad->name() + " has no Car component");
        return false;
    }
    engine::GameObject& instance = gameObject().scene()->Instantiate(*CarToLoad, &gameObject());
    currentCar = instance.GetComponent<Car>();
    currentCarVisuals = instance.GetComponent<CarVisuals>();
    currentCar->collisionCallback = [this](const engine::Collision& c) { HandleCarCollision(c); };
    currentCar->triggerCallback = [this](engine::Collider& c) { HandleCarTrigger(c); };
    return true;
}

void Player::LoadCar() {
    if (!InstantiateSelected()) {
        return;
    }
    currentCar->transform().SetLocalPosition(glm::vec3(0.0f));
    currentCar->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    AttachCamera();
    ClearDestroyers();
}

void Player::ReloadCar() {
    const CarPlacement placement = ReadPlacement(currentCar);
    if (!InstantiateSelected()) {
        return;
    }
    ApplyPlacement(*currentCar, placement);
    AttachCamera();
    ClearDestroyers();
}

// The follow script sits on the main camera's parent and may still target the car just destroyed,
// so each swap has to retarget it. Without a camera, parent or script nothing happens.
void Player::AttachCamera() {
    engine::Camera* camera = engine::Camera::main();
    engine::Transform* rig = camera ? camera->transform().parent() : nullptr;
    if (auto* follow = rig ? rig->gameObject().GetComponent<CameraFollow>() : nullptr) {
        follow->Target = &currentCar->gameObject();
    }
}

void Player::ClearDestroyers() {
    if (snowField) {
        snowField->destroyers.clear();
    }
}

void Player::SpawnAt(const engine::Transform& spawnPoint) {
    LoadCar();
    if (!currentCar) {
        return;
    }
    if (currentCar->_body) {
        currentCar->_body->Sleep();
        currentCar->_body->WakeUp();
    }
    // LoadCar left the car at the Player's local origin, so moving the Player carries it to the
    // spawn point. The rotation goes to the car alone, and directionalAngle takes the same yaw so
    // that heading and pose agree.
    transform().SetPosition(spawnPoint.position());
    currentCar->transform().SetLocalRotation(spawnPoint.rotation());
    currentCar->directionalAngle = spawnPoint.eulerAngles().y;
    SetFollow(true);
}

void Player::SetFollow(bool on) {
    if (!camera_) {
        return;
    }
    on ? camera_->EnableFollow() : camera_->DisableFollow();
}

bool Player::CanSteer() const { return currentCar && !currentCar->finished; }

void Player::OnTouchHold(const engine::Touch& finger) {
    if (CanSteer()) {
        // On a screen 1080 wide, x = 541 steers right (1) and x = 540, the exact middle, steers
        // left (-1).
        currentCar->SetInput(finger.position.x > engine::Device::ScreenWidth() / 2.0f ? 1 : -1);
    }
}

void Player::OnTouchEnd(const engine::Touch&) {
    if (CanSteer()) {
        currentCar->SetInput(0);
    }
}

void Player::Update() {
    CheckFall();
    // Once the car moves, the gameplay screen swaps its home button for the pause button.
    if (currentCar && currentCar->started) {
        OnCarDriving.Invoke();
    }
    // Keys come after touches, so a held arrow overrides the finger in the same frame.
    ReadTouches();
    ReadKeyboard();
}

void Player::CheckFall() {
    // A car below the limit is ignored until it has started, and dead keeps the event from being
    // raised again each frame.
    if (!currentCar || currentCar->dead || !currentCar->started) {
        return;
    }
    if (currentCar->transform().position().y <= FALL_HEIGHT) {
        OnLevelFailed.Invoke();
        currentCar->dead = true;
        SetFollow(false);  // the camera stays while the car drops away
    }
}

void Player::ReadTouches() {
    const engine::EventSystem* ui = engine::EventSystem::Current();
    // Touches are handled in list order and the last one wins. Lifting one of two fingers may set
    // 0, but the finger still down sets its side again by the next frame.
    for (const engine::Touch& touch : engine::Input::touches()) {
        // A finger that went down on the UI presses buttons, not the car.
        if (ui && ui->IsPointerOverTarget(touch.fingerId)) {
            continue;
        }
        const bool lifted = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        lifted ? OnTouchEnd(touch) : OnTouchHold(touch);
    }
}

void Player::ReadKeyboard() {
    using engine::Input;
    using engine::KeyCode;
    if (!CanSteer()) {
        return;
    }
    // Left wins when both are held. The key-up case is reached only with neither key down, so
    // letting go of one while holding the other keeps steering; with no arrow key involved, the
    // input from touches is left alone.
    if (Input::GetKey(KeyCode::LeftArrow)) {
        currentCar->SetInput(-1);
    } else if (Input::GetKey(KeyCode::RightArrow)) {
        currentCar->SetInput(1);
    } else if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::RightArrow)) {
        currentCar->SetInput(0);
    }
}

void Player::HandleCarCollision(const engine::Collision& with) {
    if (!currentCar) {
        return;
    }
    // Anything not tagged Obstacle counts as ground, and so does every contact after the finish,
    // which therefore can neither kill nor make a crash sound.
    const bool obstacle = with.gameObject && with.gameObject->CompareTag("Obstacle");
    if (!obstacle || currentCar->finished) {
        OnLanded();
        return;
    }
    OnObstacleHit(with, glm::length(with.relativeVelocity));
}

void Player::OnLanded() {
    if (currentCar->landed) {
        return;
    }
    currentCar->landed = true;
    // Only the sound is muted; the landing effect below still spawns.
    Audio* audio = landSilently ? nullptr : Audio::Instance();
    if (audio) {
        audio->carLand->Play();
    }
    const glm::vec3 p = currentCar->transform().position();
    if (Effects* effects = Effects::Instance()) {
        // Pointing up from the ground under the car.
        effects->Spawn(effects->carLandedOnGround, {p.x, 0.0f, p.z}, engine::Euler::ToQuat({270.0f, 0.0f, 0.0f}));
    }
}

// A hard hit both kills and sounds: the clip grows with the impact.
void Player::OnObstacleHit(const engine::Collision& with, float speed) {
    // The kill limit is inclusive, the sound limit is not: speed 2 does nothing, 3 plays clip 0, 5
    // kills and plays clip 0, 13 kills and plays clip 2.
    if (speed >= KILL_SPEED) {
        OnPlayerDied(with);
    }
    if (speed > CRASH_SOUND_SPEED) {
        if (SoundEffect* crash = CrashSoundOf(*currentCar)) {
            crash->Play(CrashClipIndex(speed));
        }
    }
}

void Player::OnPlayerDied(const engine::Collision& with) {
    // The effects, the event and the camera shakes belong to the first fatal hit; later hard hits
    // on the wreck still give haptic feedback and call BreakCar again.
    if (!currentCar->dead) {
        const glm::vec3 point = with.contacts.empty() ? currentCar->transform().position() : with.contacts.front().point;
        ShowCrash(point);
        OnLevelFailed.Invoke();
        if (camera_) {
            camera_->Shake(0.5f, 0.7f, 25, 90.0f);
            camera_->ShakeOrthograpicSize({3.0f, 0.3f, 25, 90.0f});
        }
    }
    HapticFeedback::Emit(2);
    currentCar->dead = true;
    if (currentCarVisuals) {
        currentCarVisuals->BreakCar(with);
        currentCarVisuals->TurnOffTrailFading();
    }
}

// Smoke rises from the car's first loose part wherever it flies; the explosion stays where the hit was.
void Player::ShowCrash(const glm::vec3& point) {
    Effects* effects = Effects::Instance();
    if (!effects) {
        return;
    }
    const glm::quat unrotated(1.0f, 0.0f, 0.0f, 0.0f);
    // Either way this is a temporary copy, since one branch is an rvalue; the reference keeps it
    // alive to the end of the method.
    const auto& parts = currentCarVisuals ? currentCarVisuals->BreakableParts : std::vector<engine::GameObject*>{};
    if (!parts.empty() && parts.front()) {
        if (engine::GameObject* smoke = effects->Spawn(effects->carCrashSmoke, point, unrotated, parts.front())) {
            // The smoke hangs under a car part, outside the container, so ClearAll finds it only
            // when registered. The explosion is given no parent and lands in the container.
            effects->AddEffect(*smoke);
        }
    }
    effects->Spawn(effects->explosionOnCrash, point, unrotated);
}

void Player::HandleCarTrigger(engine::Collider& other) {
    engine::Log::Message("car entered trigger tagged " + other.gameObject().tag());
}

nlohmann::json Player::StateJson() const {
    return {{"car", currentCar ? currentCar->StateJson() : nlohmann::json(nullptr)}};
}
