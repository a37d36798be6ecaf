/*
 * Finds effect templates by name, spawns copies of them and clears them away again. `Awake` fills
 * the template slots and subscribes to scene unloading, and `OnDestroy` ends that subscription.
 * Effects are tracked in two ways: as children of this object when spawned without a parent, and
 * through marker refs when handed to `AddEffect`. `ClearAll` walks both, and the unloading of
 * another scene triggers it.
 */
#include "vehicle/Effects.h"

#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

void DestroyObject(engine::GameObject& object) {
    // Lets `ClearAll` pass over objects that are already dead or belong to no scene.
    if (object.IsAlive() && object.scene()) {
        object.scene()->Destroy(object);
    }
}

}  // namespace

void Effects::Awake() {
    LoadTemplates();
    unloadingToken_ = engine::Scenes().sceneUnloading.Subscribe([this](engine::Scene& s) { OnSceneUnloading(s); });
}

void Effects::OnDestroy() {
    // The handler captures `this`, so it has to go before the holder does, or a later unload would
    // call into a destroyed object.
    engine::Scenes().sceneUnloading.Unsubscribe(unloadingToken_);
    Singleton<Effects>::OnDestroy();
}

void Effects::LoadTemplates() {
    // Pairs each template name with the member it fills; a new effect needs a row here as well as
    // its field.
    const std::pair<const char*, const engine::GameObject* Effects::*> slots[] = {
        {"explosionOnCrash", &Effects::explosionOnCrash},       {"carCrashSmoke", &Effects::carCrashSmoke},
        {"carLandedOnGround", &Effects::carLandedOnGround},     {"stageCompleted", &Effects::stageCompleted},
        {"carStickToMagnet", &Effects::carStickToMagnet},       {"LevelCompletePodium", &Effects::LevelCompletePodium},
        {"UpgradeCarEffect", &Effects::UpgradeCarEffect},       {"CarBeforeUpgrade", &Effects::CarBeforeUpgrade},
        {"CarUpgradeExplodeUp", &Effects::CarUpgradeExplodeUp},
    };
    const auto& templates = engine::Resources::LoadAll(FOLDER);
    for (const auto& [name, slot] : slots) {
        // Emptied first, so a repeated load cannot leave an old pointer behind when the template
        // is no longer found. The first template with the name wins.
        this->*slot = nullptr;
        for (const engine::GameObject* effect : templates) {
            if (effect->name() == name) {
                this->*slot = effect;
                break;
            }
        }
        if (!(this->*slot)) {
            engine::Log::Error(std::string("Effects: no effect template named \"") + name + "\" in the content folder \"" +
                               FOLDER + "\"; that effect will not show");
        }
    }
}

engine::GameObject* Effects::Spawn(const engine::GameObject* effectTemplate, const glm::vec3& position,
                                   const glm::quat& rotation, engine::GameObject* parent) {
    engine::GameObject& under = parent ? *parent : gameObject();
    if (!effectTemplate || !under.scene()) {
        return nullptr;
    }
    // Counted after the checks and under the template's name, so a refused spawn does not show up
    // in the state.
    ++shown_[effectTemplate->name()];
    return &under.scene()->Instantiate(*effectTemplate, position, rotation, &under);
}

void Effects::AddEffect(engine::GameObject& effect) {
    auto* marker = effect.GetComponent<RegisteredEffect>();
    // An existing marker is reused, so adding an object twice lists it twice but gives it one
    // marker.
    effectsList.push_back((marker ? *marker : effect.AddComponent<RegisteredEffect>()).ref());
}

void Effects::ClearAll() {
    const auto& children = gameObject().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DestroyObject(**it);
    }
    for (const RegisteredEffect::Ref& ref : effectsList) {
        if (RegisteredEffect* marker = *ref) {
            DestroyObject(marker->gameObject());
        }
    }
    effectsList.clear();
}

void Effects::OnSceneUnloading(engine::Scene& scene) {
    // The unloading of the holder's own scene is ignored here; any other scene clears the effects.
    if (&scene != gameObject().scene()) {
        ClearAll();
    }
}

nlohmann::json Effects::StateJson() const {
    nlohmann::json spawned = nlohmann::json::array();
    for (const auto& child : gameObject().children()) {
        if (child->IsAlive()) {
            spawned.push_back(child->name());
        }
    }
    int registered = 0;
    for (const RegisteredEffect::Ref& ref : effectsList) {
        registered += *ref && (*ref)->gameObject().IsAlive() ? 1 : 0;
    }
    return {{"spawned", spawned}, {"registered", registered}, {"shown", shown_}};
}
