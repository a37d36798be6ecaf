#pragma once
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/events/Event.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "util/WiredEvent.h"

class Car;
class CarVisuals;
class CameraController;
class GrassController;
namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

// Holds the car being driven: creates it from the selected template, places it at a spawn
// point, steers it from touches and arrow keys, and decides what its collisions mean.
class Player : public engine::Behaviour<Player> {
public:
    static constexpr float FALL_HEIGHT = -5.0f;
    static constexpr float KILL_SPEED = 5.0f;
    static constexpr float CRASH_SOUND_SPEED = 2.0f;

    Car* currentCar = nullptr;
    CarVisuals* currentCarVisuals = nullptr;
    const engine::GameObject* CarToLoad = nullptr;
    // Raised every frame the car is under way.
    engine::Event<> OnCarDriving;
    // Raised when the car is lost (fallen off or crashed): the level is failed.
    WiredEvent<> OnLevelFailed;
    // Handed by the wiring step: the template of the car to drive, and the snow field its car clears.
    std::function<const engine::GameObject*()> selectedCar;
    GrassController* snowField = nullptr;
    // Set while the customize menu shows: a car landing behind the shop makes no sound.
    bool landSilently = false;

    void SpawnAt(const engine::Transform& spawnPoint);
    void LoadCar();
    void ReloadCar();
    void OnTouchHold(const engine::Touch& finger);
    void OnTouchEnd(const engine::Touch& finger);
    void HandleCarCollision(const engine::Collision& with);
    void HandleCarTrigger(engine::Collider& other);

    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool InstantiateSelected();
    void AttachCamera();
    void ClearDestroyers();
    bool CanSteer() const;
    void ReadTouches();
    void ReadKeyboard();
    void CheckFall();
    void OnLanded();
    void OnObstacleHit(const engine::Collision& with, float speed);
    void OnPlayerDied(const engine::Collision& with);
    void ShowCrash(const glm::vec3& point);
    void SetFollow(bool on);

    CameraController* camera_ = nullptr;
};
