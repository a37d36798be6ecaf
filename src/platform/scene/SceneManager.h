#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Scene.h"

namespace engine {

// Knows the game's scenes by name, loads them (at once or over several frames),
// and keeps the scene of objects that survive loads.
class SceneManager {
public:
    using BuildStep = std::function<void(Scene&)>;
    // A recipe lists the steps that build a scene; an asynchronous load runs one step per frame.
    using Recipe = std::function<std::vector<BuildStep>()>;

    SceneManager();

    // `wire` runs once the built scene has replaced the last one and before its objects wake: the place to
    // link them to each other.
    void Register(const std::string& name, Recipe recipe, BuildStep wire = nullptr);
    bool HasScene(const std::string& name) const { return recipes_.count(name) != 0; }

    // Replaces the active scene at the start of the next frame.
    void LoadScene(const std::string& name);
    // Builds the scene over the next frames, then replaces the active scene. Null for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    void ReloadActiveScene();

    Scene* ActiveScene() const { return active_.get(); }
    Scene& PersistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject& root);

    // Scenes that run each frame: the persistent one first, then the active one.
    std::vector<Scene*> RunningScenes() const;

    template <typename T>
    T* FindFirstObjectOfType() const {
        for (Scene* s : LoadedScenes()) {
            if (T* t = s->FindFirstObjectOfType<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    // Called by the engine loop at the start of each frame.
    void Tick();
    // Drops every scene (end of the program or of a test).
    void UnloadAll();

    Event<Scene&> sceneLoaded;
    // Raised just before a scene's objects are destroyed (replaced, reloaded or unloaded).
    Event<Scene&> sceneUnloading;

private:
    struct PendingLoad {
        std::string name;
        std::unique_ptr<Scene> scene;
        std::vector<BuildStep> steps;
        BuildStep wire;
        std::size_t next = 0;
        bool immediate = false;
        std::shared_ptr<AsyncOperation> operation;
    };

    std::vector<Scene*> LoadedScenes() const;
    void Switch(std::unique_ptr<Scene> scene, const BuildStep& wire);
    void Unload();
    PendingLoad Prepare(const std::string& name);

    std::map<std::string, Recipe> recipes_;
    std::map<std::string, BuildStep> wires_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<PendingLoad> pending_;
};

SceneManager& Scenes();

}  // namespace engine
