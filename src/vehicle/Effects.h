#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/events/Event.h"
#include "util/Singleton.h"
#include "vehicle/RegisteredEffect.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The effects holder: the effect templates the game spawns, and the container they are spawned under.
// It lives in the scene that survives loads, so it outlasts a reload of the game scene; what it spawned
// for a level goes with ClearAll, and at the latest when the game scene is unloaded.
class Effects : public Singleton<Effects> {
public:
    static constexpr std::string_view kTypeName = "Effects";
    static constexpr const char* FOLDER = "Effects";

    const engine::GameObject* explosionOnCrash = nullptr;
    const engine::GameObject* carCrashSmoke = nullptr;
    const engine::GameObject* carLandedOnGround = nullptr;
    const engine::GameObject* stageCompleted = nullptr;
    const engine::GameObject* carStickToMagnet = nullptr;
    const engine::GameObject* LevelCompletePodium = nullptr;
    const engine::GameObject* UpgradeCarEffect = nullptr;
    const engine::GameObject* CarBeforeUpgrade = nullptr;
    const engine::GameObject* CarUpgradeExplodeUp = nullptr;
    // Spawned effects that live elsewhere than the container, kept for ClearAll.
    std::vector<RegisteredEffect::Ref> effectsList;

    void AddEffect(engine::GameObject& effect);
    // Destroys the container's children, last first, and every registered effect still there.
    void ClearAll();
    // A copy of the template at a world pose under `parent`, or under the container without one;
    // null (and nothing spawned) without a template.
    engine::GameObject* Spawn(const engine::GameObject* effectTemplate, const glm::vec3& position,
                              const glm::quat& rotation, engine::GameObject* parent = nullptr);
    // Every template by its object name from the content folder; a missing one is reported and stays empty.
    void LoadTemplates();

    // What the container holds now, how many effects are registered, and how often each template was
    // spawned, for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneUnloading(engine::Scene& scene);

    engine::Event<engine::Scene&>::Token unloadingToken_ = 0;
    std::map<std::string, int> shown_;
};
