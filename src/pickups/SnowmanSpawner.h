#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "pickups/PickupContext.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "util/WiredEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

class CoinSpawner;
class Snowman;

// Decides when a cleared tuft grows a bonus snowman: at most one per stage, from the third level on. The
// chances of failed rolls add up, so a snowman is certain after enough eligible tufts.
class SnowmanSpawner : public engine::Behaviour<SnowmanSpawner> {
public:
    static constexpr float DEFAULT_PROBABILITY = 0.001f;
    static constexpr int FIRST_LEVEL = 2;         // zero-based level index from which snowmen appear
    static constexpr int MIN_REMAINING_SNOW = 10;  // a snowman needs more tufts than this left
    static constexpr float SPAWN_DELAY = 0.5f;     // real seconds from the charge to the snowman
    static constexpr float CHARGE_GROWTH = 3.5f;
    static constexpr float SPAWN_YAW = 45.0f;
    static constexpr glm::vec3 NEAR_CAR_OFFSET{-7.0f, 0.0f, 2.0f};

    const engine::GameObject* snowmanTemplate = nullptr;
    const engine::GameObject* spawnParticlesCharge = nullptr;
    const engine::GameObject* spawnParticlesExplosion = nullptr;
    float probability = 0.1f;
    float accumulatedProbability = 0.0f;
    bool spawnedThisStage = false;
    bool isSpawning = false;
    bool disabledThroughDebug = false;
    std::vector<float> config_probabilities;

    // Handed by the wiring step: the game around it, and the spawner of the coins a burst snowman showers.
    PickupContext context;
    CoinSpawner* coins = nullptr;
    // One of its snowmen was burst: the stage in play has progressed.
    WiredEvent<> OnSnowmanBurst;

    // The chance of a stage of difficulty `diff`.
    void UpdateProbabilities(int diff);
    // Spawning, or a snowman on the field that is not burst yet.
    bool IsSnowmanSpawned() const;
    void SpawnNearCar();
    void Spawn(const glm::vec3& position);
    // The latest snowman while it exists.
    Snowman* currentSnowman() const;

    void Handle_OnGrassDestroyed(const glm::vec3& position);

    // The spawner's state and the snowmen on the field for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void Start() override;

private:
    bool MaySpawn() const;
    bool Roll() const;
    void StartCharge(const glm::vec3& position);
    void CreateSnowman(const glm::vec3& position);

    std::weak_ptr<Snowman* const> currentSnowman_;
    engine::FreshOnCopy<std::shared_ptr<SnowmanSpawner*>> self_;
};
