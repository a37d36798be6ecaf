#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
}  // namespace engine

class CoinSpawner;

// A coin on its way to the coin counter: a field coin bounces out of the snow first, a screen coin pops
// up in front of the camera; both then fly to the counter's corner. Its reward is stored before it flies
// (booked through its spawner); the counter shows it when the coin gets there.
class Coin : public engine::Behaviour<Coin> {
public:
    static constexpr const char* MODEL = "Model";
    static constexpr const char* SHADOW = "Shadow";
    static constexpr float SPIN_SPEED = 180.0f;   // degrees per second about the up axis
    static constexpr float ARRIVAL_SQR_DISTANCE = 0.1f;
    static constexpr float SHRINK_SQR_DISTANCE = 40.0f;  // full size beyond this squared distance to the counter
    static constexpr float SHADOW_HEIGHT = 0.02f;
    static constexpr float SCREEN_COIN_DEPTH = 3.0f;

    // Tuning, set on the coin template.
    engine::ParticleSystem* sparkleParticles = nullptr;
    engine::Ease up = engine::Ease::OutCirc;
    float duration = 0.4f;
    float durationDown = 2.0f;
    float height = 7.0f;
    float maxDistance = 4.0f;
    engine::AnimationCurve downCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}};
    float maxDistDurationMultiplier = 2.0f;
    float flyAcceleration = 10.0f;
    float flyCamZDistance = 20.0f;
    // The booked coins this one brings to the counter.
    std::int32_t rewardAmount = 1;
    // The spawner that made it, which tells where the coins are shown.
    CoinSpawner* spawner = nullptr;

    // Run-time state.
    bool flying = false;
    int rotateDirection = 1;
    float flySpeed = 0.0f;
    glm::vec3 targetFlyPosition{0.0f};
    glm::vec3 originalScale{1.0f};
    glm::vec3 savedShadowPosition{0.0f};
    engine::GameObject* model = nullptr;
    engine::GameObject* shadow = nullptr;
    std::shared_ptr<engine::Material> shadowMat;
    engine::Camera* cam = nullptr;
    engine::TweenHandle bounceDownTween;
    float lastBounceTweenPercentage = 0.0f;

    // The bounce-out of a field coin; `extraOffset` is added to the random sideways travel.
    void AnimateSpawn(const glm::vec3& extraOffset);
    // The pop-in of a screen coin.
    void AnimateSpawnUI();

    // Where the coin display's icon is on the screen (viewport units) while it shows; the screens set it.
    static inline std::function<std::optional<glm::vec2>()> counterIcon;

    // Where the counter is this frame, at `depth` in front of the main camera.
    static glm::vec3 CounterPoint(const engine::Camera& camera, float depth);
    // What the driver sees of the coin.
    nlohmann::json StateJson() const;
    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplySpawnOffsets();
    void OnFallProgress(float fraction);
    void OnSpawnAnimationDone();
    void Fly(float deltaTime);
    void Arrive();
    void ReleaseSparkles();
    const char* Phase() const;

    glm::vec3 spawnOrigin_{0.0f};
    float hopOffset_ = 0.0f;
    glm::vec3 sideOffset_{0.0f};
    bool animating_ = false;
    bool arrived_ = false;
};
