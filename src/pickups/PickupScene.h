#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}  // namespace engine

class ClosestSnowArrow;
class CoinSpawner;
class SnowmanSpawner;

// The field pickups of the game scene: the coin and snowman spawners with their content templates, and
// the closest-snow arrow on a canvas of its own.
class PickupScene {
public:
    static constexpr const char* FOLDER = "Pickups";
    static constexpr const char* COIN = "Coin";
    static constexpr const char* SNOWMAN = "Snowman";
    static constexpr const char* COIN_SPAWN_EFFECT = "coinSpawn";
    static constexpr const char* SNOWMAN_CHARGE_EFFECT = "snowmanCharge";
    static constexpr const char* SNOWMAN_EXPLOSION_EFFECT = "snowmanExplosion";
    static constexpr const char* ARROW_SPRITE = "ClosestSnowArrow.png";
    static constexpr float ARROW_SIZE = 130.0f;  // canvas units

    static void Build(engine::Scene& scene);
    // The live coins, the snowmen, the arrow and the spawners' counters, for the automation driver; null
    // for a part the scene lacks.
    static nlohmann::json StateJson(const CoinSpawner* coinSpawner, const SnowmanSpawner* snowmanSpawner,
                                    const ClosestSnowArrow* arrow);

private:
    static void BuildSpawners(engine::Scene& scene);
    static void BuildArrow(engine::Scene& scene);
};
