#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "pickups/PickupContext.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "util/WiredEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

class Coin;

// Decides when a cleared tuft gives a field coin, and makes the reward bursts of screen coins. A coin is
// forced after `spawnCounterConfig` failed rolls in a row, so a dry spell never lasts long.
class CoinSpawner : public engine::Behaviour<CoinSpawner> {
public:
    static constexpr float DEFAULT_PROBABILITY = 0.015f;
    static constexpr float NEAR_CAR_DISTANCE = 3.0f;
    static constexpr float CAR_VELOCITY_SHARE = 0.2f;  // field coins fly out along the car's travel

    const engine::GameObject* coinTemplate = nullptr;
    const engine::GameObject* spawnParticles = nullptr;
    float probability = 0.1f;
    float probabilityIncreasePerSnow = 0.01f;
    std::int32_t spawnCounterConfig = 50;
    float accumulatedProbability = 0.0f;
    std::int32_t accumulatedSnowWithoutSpawn = 0;
    float grassDensityMultiplier = 1.0f;
    std::vector<float> config_probabilities;
    std::vector<float> config_increasePerSnow;

    // Handed by the wiring step: the game around it, and the booking of coins, which adds and stores
    // them (multiplied) at once, inside the caller's transaction, and answers the coins added. Unset,
    // no coin is booked.
    PickupContext context;
    std::function<std::int32_t(std::int32_t)> bookCoins;
    // Booked coins have reached the counter (or will not fly after all), with the coins shown.
    WiredEvent<std::int32_t> OnCoinsShown;

    // The chances of a stage of difficulty `diff`; the accumulated values carry over.
    void UpdateProbabilities(int diff);
    // From the snow look's grid spacing: denser snow gives each tuft a smaller chance.
    void SetGrassDensityMultiplier(float distance);
    // Books `amount` coins at once, in the caller's transaction, and shows them as at most `maxVisualCoins`
    // screen coins spread over about a second, starting `showDelay` seconds (real time) from now.
    void SpawnUICoins(std::int32_t amount, std::int32_t maxVisualCoins, float showDelay = 0.0f);
    // Books one coin per field coin, each showing its share when it reaches the counter.
    void Book(const std::vector<Coin*>& coins);
    void SpawnCoinNearCar();
    // A field coin popping out of the snow at `position`.
    void SpawnCoin(const glm::vec3& position);
    // A coin from the template under this spawner, not yet animated; null without a template.
    Coin* CreateCoin(const glm::vec3& position, const glm::quat& rotation, engine::GameObject* parent = nullptr);

    void Handle_OnGrassDestroyed(const glm::vec3& position);

    // Counters and chances for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void Start() override;

private:
    bool MaySpawnFieldCoin() const;
    bool Roll() const;
    // Coin `index` of a burst of `visual`; the last one takes what `remaining` still holds.
    void SpawnUICoin(int index, int visual, std::int32_t reward, std::int32_t& remaining);

    // The snow field's handler holds this weakly: either side may go first.
    engine::FreshOnCopy<std::shared_ptr<CoinSpawner*>> self_;
};
