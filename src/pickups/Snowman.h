#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class GameObject;
}  // namespace engine

class SnowmanSpawner;

// A bonus snowman on the field. Driving a clearing volume into it bursts it into a shower of coins; while
// it stands, its stage cannot complete.
class Snowman : public engine::Behaviour<Snowman> {
public:
    static constexpr const char* MODEL = "Model";
    static constexpr const char* AURA = "AuraParticles";
    static constexpr float GROW_DURATION = 1.0f;
    static constexpr float BURST_SCALE = 1.5f;
    static constexpr float REMOVE_DELAY = 2.0f;  // seconds the burst effects play before the snowman goes

    const engine::GameObject* destroyParticles = nullptr;
    const engine::GameObject* destroyParticles2 = nullptr;
    std::int32_t coinAmount = 20;
    bool alive = true;
    bool spawned = false;
    engine::GameObject* model = nullptr;
    // The spawner that grew it: its snow field, its coins, and the news of a burst.
    SnowmanSpawner* spawner = nullptr;
    glm::vec3 originalScale{1.0f};

    bool IsAlive() const { return alive; }
    // The grow-in; `spawned` is set when it ends.
    void AnimateSpawn();
    // Reads null once this snowman is freed.
    std::weak_ptr<Snowman* const> Handle() const { return *self_; }

    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool ReachedByClearingVolume() const;
    void Burst();
    void ReleaseCoins() const;
    void ShowBurstEffects();

    // Made when the snowman wakes, so every copy has its own.
    engine::FreshOnCopy<std::shared_ptr<Snowman*>> self_;
    engine::TweenHandle growTween_;
};
