/*
 * Keeps the ownership tree of objects and components, and tells the scene when something joins it
 * or changes its active state. A parent takes a child in through Adopt and gives it up through
 * Detach, and SetSceneRecursive passes the scene down while registering the components.
 * Destruction just sets flags here; the Scene frees the memory later.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *child;
    Adopt(std::move(child));
    // The new child has no components yet, so there is nothing to refresh; Attach does that for
    // what is added later.
    if (scene_) {
        ref.SetSceneRecursive(scene_);
    }
    return ref;
}

void GameObject::AdoptTemplateChild(std::unique_ptr<GameObject> child) {
    // Null, or a tree that already has a parent or a scene, is refused.
    if (!child || child->scene_ || child->parent_) {
        return;
    }
    Adopt(std::move(child));
    if (scene_) {
        // Adopt without an index appends, so back() is the child just moved in.
        GameObject& adopted = *children_.back();
        adopted.SetSceneRecursive(scene_);
        scene_->RefreshTree(adopted);
    }
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        // One inactive or destroyed ancestor is enough to make the object inactive.
        if (!o->activeSelf_ || !o->alive_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    if (scene_) {
        scene_->RefreshTree(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    if (scene_) {
        // Registering comes first, so whatever Awake adds lands behind this component in the
        // scene's list.
        scene_->Register(ref);
        scene_->Refresh(ref);
    }
}

std::unique_ptr<GameObject> GameObject::Detach(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    const int count = static_cast<int>(children_.size());
    // With 3 children, index 1 inserts after the first, while -1 and 7 both append.
    const int at = index < 0 || index > count ? count : index;
    children_.insert(children_.begin() + at, std::move(child));
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : components_) {
        scene->Register(*c);
    }
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

void GameObject::MarkDestroyedRecursive() {
    alive_ = false;
    for (auto& c : components_) {
        c->alive_ = false;
    }
    for (auto& child : children_) {
        child->MarkDestroyedRecursive();
    }
}

void GameObject::RemoveDeadComponents() {
    std::erase_if(components_, [](const auto& c) { return !c->IsAlive(); });
}

// The copies are not registered or awoken here; Scene::Instantiate first remaps their references
// and then gives them a scene.
std::unique_ptr<GameObject> GameObject::CloneTree(ObjectMap& map, std::vector<Component*>& copies) const {
    auto copy = std::make_unique<GameObject>(name_);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->transform_.SetLocalPosition(transform_.localPosition());
    copy->transform_.SetLocalRotation(transform_.localRotation());
    copy->transform_.SetLocalScale(transform_.localScale());
    // The map pairs old and new addresses of the object, its transform and its components, so that
    // RemapReferences can turn links inside the tree towards the copy.
    map.Add(this, copy.get());
    map.Add(&transform_, &copy->transform_);
    for (const auto& c : components_) {
        if (!c->IsAlive()) {
            continue;
        }
        auto cloned = c->Clone();
        cloned->owner_ = copy.get();
        map.Add(c.get(), cloned.get());
        copies.push_back(cloned.get());
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : children_) {
        if (child->IsAlive()) {
            copy->Adopt(child->CloneTree(map, copies));
        }
    }
    return copy;
}

}  // namespace engine
