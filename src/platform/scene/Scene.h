#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"

namespace engine {

// One loaded scene: its root objects in scene order and every component in creation order.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of a template (or of a scene object), with its components, under `parent`.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);

    // Deferred: the object reads as gone at once and is removed at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

    template <typename T>
    T* FindFirstObjectOfType() const {
        for (Component* c : components_) {
            if (c && c->IsAlive() && c->gameObject().activeInHierarchy()) {
                if (auto* t = dynamic_cast<T*>(c)) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (c && c->IsAlive() && (includeInactive || c->gameObject().activeInHierarchy())) {
                if (auto* t = dynamic_cast<T*>(c)) {
                    found.push_back(t);
                }
            }
        }
        return found;
    }

    // An active object by name, or a path from a root ("Canvas/MainMenu/Play").
    GameObject* Find(std::string_view path) const;

    // Runs Awake/OnEnable for everything built so far; from then on new objects wake at once.
    void Activate();
    bool activated() const { return activated_; }

    // Frame phases, driven by the engine loop.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RemoveDestroyed();

    // Hands a root object with its whole tree over to another scene.
    void MoveRootTo(GameObject& root, Scene& other);

    std::size_t componentCount() const { return components_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void Register(Component& component);
    void Adopt(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> DetachRoot(GameObject& root);
    int RootIndex(const GameObject& root) const;
    void SetRootIndex(GameObject& root, int index);

    // Lifecycle transitions of one component after its active/enabled state may have changed.
    void Refresh(Component& component);
    void RefreshTree(GameObject& object);
    void Teardown(GameObject& object);
    static void ForgetTarget(const void* target);

    template <typename Phase>
    void RunPhase(Phase phase);

    std::string name_;
    bool activated_ = false;
    bool tearingDown_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponents_;
    bool componentsDirty_ = false;
    bool startsPending_ = false;  // a component was enabled that has not started: saves a scan of all of them
};

}  // namespace engine
