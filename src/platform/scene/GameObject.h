/*
 * Holds one node of the tree, with its own state, its transform and the components and children it
 * owns. Component lookups work by dynamic_cast, so asking for a base type also finds derived ones,
 * and components marked destroyed are passed over. Private members are open to Scene, which moves
 * objects between owners, registers their components and frees them.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace engine {

class Scene;

// A named node of the scene tree with components. Objects outside any scene are templates:
// they receive no lifecycle calls until instantiated.
class GameObject {
public:
    explicit GameObject(std::string name);
    // Components and children point back at their object, so a copy by value would leave them
    // aimed at the original; CloneTree makes copies instead.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    static std::unique_ptr<GameObject> CreateTemplate(std::string name);

    // A new child in the same scene (or template).
    GameObject& CreateChild(std::string name);
    // Hands a separately built template tree to this template as its last child.
    void AdoptTemplateChild(std::unique_ptr<GameObject> child);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    bool IsAlive() const { return alive_; }
    Scene* scene() const { return scene_; }
    bool IsTemplate() const { return scene_ == nullptr; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    // Destroyed children stay in this list until Scene::RemoveDestroyed takes them out, so check
    // IsAlive when walking it.
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // The reference stays good after the move, since the component itself does not move on the
        // heap. In an activated scene Attach may run Awake and OnEnable before this returns.
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->IsAlive()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    // With several matches, the one attached first wins.
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) {
                found.push_back(t);
            }
        }
        return found;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Templates are exempt from the active test, so a search in one also finds parts that are
        // switched off. In a scene an inactive object hides its whole subtree.
        if (!includeInactive && !activeInHierarchy() && !IsTemplate()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const {
        // The search starts at this object itself and does not ask whether objects are active.
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach(GameObject& child);
    void Adopt(std::unique_ptr<GameObject> child, int index = -1);
    void SetSceneRecursive(Scene* scene);
    void MarkDestroyedRecursive();
    void RemoveDeadComponents();
    std::unique_ptr<GameObject> CloneTree(ObjectMap& map, std::vector<Component*>& copies) const;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy() && !IsTemplate()) {
            return;
        }
        for (auto* c : GetComponents<T>()) {
            found.push_back(c);
        }
        for (auto& child : children_) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // This object's own switch; activeInHierarchy also weighs the ancestors.
    bool activeSelf_ = true;
    // Cleared by MarkDestroyedRecursive, while the object itself exists until the scene removes
    // it.
    bool alive_ = true;
    // Not owned; null marks a template.
    Scene* scene_ = nullptr;
    // Not owned; null for a scene root and for the top of a template.
    GameObject* parent_ = nullptr;
    // Held by value, so its address is fixed for the object's life and can serve as a key in
    // ObjectMap and as a target for animations and delayed calls.
    Transform transform_;
    // Owned through pointers, so growing the list leaves the components in place for the scene,
    // which keeps their addresses.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
