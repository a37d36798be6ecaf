/*
 * Builds the pickup objects of a scene and reports their state. Each spawner gets its own object,
 * with templates looked up by name in the content folders; the arrow gets a canvas with a holder
 * and an image nested inside. A missing template or picture is logged and leaves a null pointer,
 * so the rest is still built. The state report reads the live coins from the active scene and the
 * other parts from the pointers it is given.
 */
#include "pickups/PickupScene.h"

#include <string>

#include "pickups/ClosestSnowArrow.h"
#include "pickups/Coin.h"
#include "pickups/CoinSpawner.h"
#include "pickups/PickupPrefabTypes.h"
#include "pickups/SnowmanSpawner.h"
#include "platform/log/Log.h"
#include "platform/resources/Paths.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A template of a content folder by its object name; none, reported, when the folder lacks it.
const engine::GameObject* Template(const char* folder, const char* name) {
    // The first match wins, so a second object of the same name in the folder is never reached.
    for (const engine::GameObject* found : engine::Resources::LoadAll(folder)) {
        if (found->name() == name) {
            return found;
        }
    }
    engine::Log::Error(std::string("no template named \"") + name + "\" in the content folder \"" + folder +
                       "\"; that pickup will not show");
    return nullptr;
}

// Read once: every reload of the game scene would otherwise pack another copy into the UI atlas.
const std::shared_ptr<engine::Sprite>& ArrowSprite() {
    // A failed load is kept too: the null picture stays for the life of the program, so the error
    // is logged once and the file is not tried again.
    static const std::shared_ptr<engine::Sprite> sprite = [] {
        std::string error;
        auto loaded = engine::Sprite::Load(engine::Paths::ContentDir() / PickupScene::FOLDER / PickupScene::ARROW_SPRITE,
                                           error);
        if (!loaded) {
            engine::Log::Error("the closest-snow arrow has no picture (" + error + "); it shows as a plain square");
        }
        return loaded;
    }();
    return sprite;
}

}  // namespace

void PickupScene::Build(engine::Scene& scene) {
    BuildSpawners(scene);
    BuildArrow(scene);
}

void PickupScene::BuildSpawners(engine::Scene& scene) {
    auto& coins = scene.CreateObject("CoinSpawner").AddComponent<CoinSpawner>();
    coins.coinTemplate = Template(FOLDER, COIN);
    coins.spawnParticles = Template(PickupPrefabTypes::EFFECTS_FOLDER, COIN_SPAWN_EFFECT);
    auto& snowmen = scene.CreateObject("SnowmanSpawner").AddComponent<SnowmanSpawner>();
    snowmen.snowmanTemplate = Template(FOLDER, SNOWMAN);
    snowmen.spawnParticlesCharge = Template(PickupPrefabTypes::EFFECTS_FOLDER, SNOWMAN_CHARGE_EFFECT);
    snowmen.spawnParticlesExplosion = Template(PickupPrefabTypes::EFFECTS_FOLDER, SNOWMAN_EXPLOSION_EFFECT);
}

// The arrow's holder is the element's first child; the holder is placed and turned, the image is faded.
void PickupScene::BuildArrow(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("ClosestSnowArrow");
    root.AddComponent<engine::Canvas>();
    engine::GameObject& holder = root.CreateChild("ArrowParent");
    engine::RectTransform::Ensure(holder).Set(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f),
                                              glm::vec2(ARROW_SIZE));
    engine::GameObject& arrow = holder.CreateChild("Arrow");
    engine::RectTransform::Ensure(arrow).Stretch();
    auto& image = arrow.AddComponent<engine::Image>();
    image.raycastTarget = false;
    // Alpha starts at zero, so the arrow stays invisible until something fades it in.
    image.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    image.sprite = ArrowSprite();
    // Added after the holder and the image, so the hierarchy is complete before the component can
    // look for its parts.
    root.AddComponent<ClosestSnowArrow>();
}

nlohmann::json PickupScene::StateJson(const CoinSpawner* coinSpawner, const SnowmanSpawner* snowmanSpawner,
                                      const ClosestSnowArrow* arrow) {
    nlohmann::json coins = nlohmann::json::array();
    // Without an active scene the coins stay an empty array, while an absent spawner or arrow
    // becomes null below.
    if (const engine::Scene* scene = engine::Scenes().ActiveScene()) {
        for (const Coin* coin : scene->FindObjectsOfType<Coin>()) {
            coins.push_back(coin->StateJson());
        }
    }
    // A generic lambda, because the three component types share no common call here except
    // StateJson; a null pointer still yields its key, so readers find the same four keys each
    // time.
    auto part = [](const auto* component) { return component ? component->StateJson() : nlohmann::json(nullptr); };
    return {{"coins", coins},
            {"coinSpawner", part(coinSpawner)},
            {"snowmanSpawner", part(snowmanSpawner)},
            {"arrow", part(arrow)}};
}
