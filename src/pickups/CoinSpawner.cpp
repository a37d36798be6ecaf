/*
 * Decides when cleared snow yields a coin, has its value stored and creates the coins that show
 * it. Each cleared tuft passes through MaySpawnFieldCoin and Roll; misses raise the chance and a
 * counter until a coin is forced. Field and screen coins both come from CreateCoin, and the amount
 * returned by bookCoins is split over them without losing the remainder. Storing comes first;
 * OnCoinsShown follows when a coin arrives, or at once if none could be made. UpdateProbabilities
 * sets the chances that later rolls use.
 */
#include "pickups/CoinSpawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "persistence/VessaConfigAccess.h"
#include "pickups/ChanceByDifficulty.h"
#include "pickups/ClearedSnowSubscription.h"
#include "pickups/Coin.h"
#include "pickups/PickupChances.h"
#include "pickups/PickupContext.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Scene.h"
#include "platform/time/DelayedCalls.h"
#include "snow/Audio.h"
#include "vehicle/Car.h"

namespace {

constexpr float MIN_DENSITY_MULTIPLIER = 0.5f;
constexpr float MAX_DENSITY_MULTIPLIER = 4.0f;
constexpr float UI_COIN_YAW = 45.0f;

glm::quat Yaw(float degrees) { return engine::Euler::ToQuat({0.0f, degrees, 0.0f}); }

}  // namespace

void CoinSpawner::Awake() {
    // The tables are copied once here, so a remote change after this point does not reach this
    // spawner.
    const CoinSpawnerConfig config = VessaConfigAccess::GetCoinConfig();
    config_probabilities = config.probabilities;
    config_increasePerSnow = config.increasePerSnow;
    spawnCounterConfig = VessaConfigAccess::GetCoinSpawnCounter();
}

void CoinSpawner::Start() { ClearedSnowSubscription::Join(*this, *self_); }

void CoinSpawner::UpdateProbabilities(int diff) {
    // The same index serves both tables, which keeps chance and increase paired. An empty chance
    // table gives -1, hence the default chance and no increase. The chance built up by misses is
    // left as it is.
    const int index = ChanceByDifficulty::Index(config_probabilities, diff);
    probability = ChanceByDifficulty::At(config_probabilities, index, DEFAULT_PROBABILITY);
    // A shorter increase table than chance table would read past its end; a missing increase is none.
    probabilityIncreasePerSnow = ChanceByDifficulty::At(config_increasePerSnow, index, 0.0f);
}

void CoinSpawner::SetGrassDensityMultiplier(float distance) {
    // The square is held between 0.5 and 4: a distance of 1 gives 1, 0.5 gives 0.25 and is raised
    // to 0.5, and 3 gives 9 and is cut to 4.
    grassDensityMultiplier = std::clamp(distance * distance, MIN_DENSITY_MULTIPLIER, MAX_DENSITY_MULTIPLIER);
}

bool CoinSpawner::MaySpawnFieldCoin() const {
    // The first level, index 0, yields no field coins.
    if (context.LevelIndex() <= 0) {
        return false;
    }
    const Car* car = context.CurrentCar();
    if (!car || !car->IsMoving()) {
        return false;
    }
    return !context.IsSpecialLevel() || VessaConfigAccess::GetCoinsSpawnInSpecialLevel();
}

bool CoinSpawner::Roll() const {
    // The multipliers scale the built-up chance as well as the base one: (0.02 + 0.03) * 2 * 1
    // gives a chance of 0.1.
    return engine::Random::Value() <=
           (probability + accumulatedProbability) * grassDensityMultiplier * PickupChances::coinMultiplier;
}

void CoinSpawner::Handle_OnGrassDestroyed(const glm::vec3& position) {
    // Tufts refused here do not count as misses, so neither the chance nor the counter moves.
    if (!MaySpawnFieldCoin()) {
        return;
    }
    if (!Roll()) {
        ++accumulatedSnowWithoutSpawn;
        accumulatedProbability += probabilityIncreasePerSnow;
        // Falling through forces a coin after a run of misses: with a limit of 3, two misses
        // return and the third spawns. A limit of 1 or less makes every admitted tuft spawn one.
        if (accumulatedSnowWithoutSpawn < spawnCounterConfig) {
            return;
        }
    }
    SpawnCoin(position);
    accumulatedProbability = 0.0f;
    accumulatedSnowWithoutSpawn = 0;
}

Coin* CoinSpawner::CreateCoin(const glm::vec3& position, const glm::quat& rotation, engine::GameObject* parent) {
    if (!coinTemplate) {
        engine::Log::Warning("CoinSpawner on \"" + gameObject().name() + "\" has no coin template; no coin is shown");
        return nullptr;
    }
    engine::GameObject& coin =
        gameObject().scene()->Instantiate(*coinTemplate, position, rotation, parent ? parent : &gameObject());
    Coin* component = coin.GetComponent<Coin>();
    if (!component) {
        engine::Log::Warning("coin template \"" + coinTemplate->name() + "\" has no Coin component; it is removed");
        // Without its Coin component the copy would never fly or remove itself, so it is not left
        // in the scene.
        gameObject().scene()->Destroy(coin);
        return nullptr;
    }
    // The coin reports its amount through this pointer, even when it is destroyed early, so it is
    // set before the coin is handed out.
    component->spawner = this;
    return component;
}

void CoinSpawner::SpawnCoin(const glm::vec3& position) {
    Coin* coin = CreateCoin(position, Yaw(engine::Random::Range(0.0f, 360.0f)));
    if (!coin) {
        return;
    }
    // Booked only once the coin exists and before it moves, so a failed creation stores nothing
    // and the coin starts out with its final amount.
    Book({coin});
    const Car* car = context.CurrentCar();
    const glm::vec3 carVelocity = car && car->_body ? car->_body->velocity() : glm::vec3(0.0f);
    // A share of the car's velocity makes the coin travel along with the car instead of dropping
    // behind it.
    coin->AnimateSpawn(carVelocity * CAR_VELOCITY_SHARE);
    if (spawnParticles) {
        gameObject().scene()->Instantiate(*spawnParticles, position, spawnParticles->transform().rotation(),
                                          &gameObject());
    }
    if (Audio* audio = Audio::Instance()) {
        audio->coinSpawn->Play();
    }
}

void CoinSpawner::SpawnCoinNearCar() {
    const Car* car = context.CurrentCar();
    if (!car) {
        engine::Log::Warning("SpawnCoinNearCar: there is no car to spawn a coin near");
        return;
    }
    const float angle = engine::Random::Range(0.0f, glm::two_pi<float>());
    const float distance = engine::Random::Range(0.0f, NEAR_CAR_DISTANCE);
    const glm::vec3 at = car->transform().position();
    // The angle is in radians and the point lies at ground height. This path skips the level,
    // movement and chance checks and leaves the miss counter alone.
    SpawnCoin(glm::vec3(at.x + std::cos(angle) * distance, 0.0f, at.z + std::sin(angle) * distance));
}

void CoinSpawner::Book(const std::vector<Coin*>& coins) {
    const auto count = static_cast<std::int32_t>(coins.size());
    // Without a booking function the coins keep their default reward; the empty case must stop
    // here because the code below divides by count.
    if (!bookCoins || count == 0) {
        return;
    }
    const std::int32_t booked = bookCoins(count);
    for (Coin* coin : coins) {
        coin->rewardAmount = booked / count;
    }
    // The last coin takes the remainder: 5 booked for 2 coins become 2 and 3.
    coins.back()->rewardAmount += booked % count;
}

void CoinSpawner::SpawnUICoins(std::int32_t amount, std::int32_t maxVisualCoins, float showDelay) {
    const std::int32_t visual = std::min(amount, maxVisualCoins);
    if (amount == 0 || visual <= 0 || !bookCoins) {
        return;
    }
    // The whole amount is stored up front, so it does not depend on the delayed coins appearing.
    const std::int32_t booked = bookCoins(amount);
    const std::int32_t reward = booked / visual;
    // Shared because the delayed calls run after this function has returned and all draw on the
    // same rest.
    auto remaining = std::make_shared<std::int32_t>(booked);
    for (int i = 0; i < visual; ++i) {
        // The coins start within one second after showDelay: four of them at 0, 0.25, 0.5 and 0.75
        // s.
        engine::Delayed().Schedule(
            showDelay + static_cast<float>(i) / static_cast<float>(visual),
            [this, i, visual, reward, remaining] { SpawnUICoin(i, visual, reward, *remaining); }, true, this);
    }
}

void CoinSpawner::SpawnUICoin(int index, int visual, std::int32_t reward, std::int32_t& remaining) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("SpawnUICoins: no main camera to show the coins in; the counter shows them at once");
    }
    const glm::vec3 viewport(engine::Random::Range(0.1f, 0.9f), engine::Random::Range(0.3f, 0.8f),
                             Coin::SCREEN_COIN_DEPTH);
    const glm::vec3 at = camera ? camera->ViewportToWorldPoint(viewport) : glm::vec3(0.0f);
    // Turned in the camera's frame, so a screen coin shows its face to the player.
    const glm::quat facing = camera ? camera->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Parented to the camera, the coin keeps its place on the screen while the view moves.
    Coin* coin = CreateCoin(at, facing * Yaw(engine::Random::Range(-UI_COIN_YAW, UI_COIN_YAW)),
                            camera ? &camera->gameObject() : nullptr);
    std::int32_t shown = reward;
    remaining -= reward;
    // Delays rise with the index, so the last call finds just the remainder left: 100 booked over
    // 8 coins gives 12 each and 12 + 4 = 16 for the last.
    if (index == visual - 1) {
        shown += remaining;
        remaining = 0;
    }
    if (!coin) {
        // The amount is already stored, so the counter has to be told directly when no coin can
        // bring it.
        OnCoinsShown.Invoke(shown);
        return;
    }
    coin->rewardAmount = shown;
    coin->AnimateSpawnUI();
    if (Audio* audio = Audio::Instance()) {
        audio->coinBounce->Play();
    }
}

nlohmann::json CoinSpawner::StateJson() const {
    return {{"probability", probability},
            {"probabilityIncreasePerSnow", probabilityIncreasePerSnow},
            {"accumulatedProbability", accumulatedProbability},
            {"accumulatedSnowWithoutSpawn", accumulatedSnowWithoutSpawn},
            {"spawnCounterConfig", spawnCounterConfig},
            {"grassDensityMultiplier", grassDensityMultiplier}};
}
