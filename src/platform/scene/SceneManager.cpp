/*
 * A requested scene is built apart from the running one in a single pending slot, so the active
 * scene keeps running until its replacement is complete. Tick runs the build steps, then Switch
 * tears down the old scene, wires the new one, activates it and announces it. The persistent scene
 * stays outside this cycle until UnloadAll replaces it.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"

namespace engine {

SceneManager& Scenes() {
    static SceneManager manager;
    return manager;
}

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) { persistent_->Activate(); }

void SceneManager::Register(const std::string& name, Recipe recipe, BuildStep wire) {
    recipes_[name] = std::move(recipe);
    wires_[name] = std::move(wire);
}

SceneManager::PendingLoad SceneManager::Prepare(const std::string& name) {
    PendingLoad load;
    load.name = name;
    load.scene = std::make_unique<Scene>(name);
    load.steps = recipes_.at(name)();
    load.wire = wires_[name];
    load.operation = std::make_shared<AsyncOperation>();
    return load;
}

void SceneManager::LoadScene(const std::string& name) {
    // An unknown name returns null, which leaves an earlier pending load as it was.
    if (LoadSceneAsync(name)) {
        pending_->immediate = true;
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name is registered");
        return nullptr;
    }
    if (pending_) {
        Log::Warning("scene \"" + name + "\" replaces the unfinished load of \"" + pending_->name + "\"");
    }
    // A load replaced here loses its half-built scene, and its operation never reports done.
    pending_ = std::make_unique<PendingLoad>(Prepare(name));
    return pending_->operation;
}

void SceneManager::ReloadActiveScene() {
    if (active_) {
        LoadScene(active_->name());
    }
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
    Scene* from = root.scene();
    if (!from || from == persistent_.get() || root.parent()) {
        return;
    }
    from->MoveRootTo(root, *persistent_);
}

std::vector<Scene*> SceneManager::RunningScenes() const {
    std::vector<Scene*> scenes{persistent_.get()};
    if (active_) {
        scenes.push_back(active_.get());
    }
    return scenes;
}

// The active scene comes first, so a lookup prefers its objects to persistent ones.
std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    if (active_) {
        scenes.push_back(active_.get());
    }
    scenes.push_back(persistent_.get());
    return scenes;
}

void SceneManager::Tick() {
    if (!pending_) {
        return;
    }
    PendingLoad& load = *pending_;
    if (load.immediate) {
        while (load.next < load.steps.size()) {
            load.steps[load.next++](*load.scene);
        }
    } else if (load.next < load.steps.size()) {
        load.steps[load.next++](*load.scene);
        // The extra 1 stands for the switch: with 4 steps progress reads 0.2 to 0.8, and 1.0 comes
        // on the following Tick.
        load.operation->progress_ = static_cast<float>(load.next) / static_cast<float>(load.steps.size() + 1);
        return;
    }
    // The slot is emptied before the switch because hooks and listeners run there may request
    // another load, which then waits for a later Tick.
    auto operation = load.operation;
    auto scene = std::move(load.scene);
    const BuildStep wire = std::move(load.wire);
    pending_.reset();
    Switch(std::move(scene), wire);
    operation->progress_ = 1.0f;
    operation->done_ = true;
}

void SceneManager::Unload() {
    if (active_) {
        sceneUnloading.Invoke(*active_);
        active_.reset();  // its objects get OnDisable/OnDestroy
    }
}

void SceneManager::Switch(std::unique_ptr<Scene> scene, const BuildStep& wire) {
    // The old scene goes first, so lookups during wiring and Awake cannot find its objects.
    Unload();
    active_ = std::move(scene);
    Log::Message("scene \"" + active_->name() + "\" loaded");
    if (wire) {
        wire(*active_);
    }
    active_->Activate();
    sceneLoaded.Invoke(*active_);
}

void SceneManager::UnloadAll() {
    // Recipes stay registered, so scenes can be loaded again afterwards.
    pending_.reset();
    Unload();
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->Activate();
}

}  // namespace engine
