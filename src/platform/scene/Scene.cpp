/*
 * Owns the root objects and drives the hooks of the components below them. components_ is a flat
 * list of plain pointers in order of registration, which the update phases walk, while the objects
 * own the components. Refresh turns a change of state into Awake, OnEnable or OnDisable for a live
 * component, and does nothing until Activate. Destroy just marks and queues; RemoveDestroyed later
 * runs the last hooks and frees the memory. RunPendingStarts has to come before the update phases,
 * since they skip components that have not started.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // Refresh does nothing from here on, so a hook that switches objects on or off cannot set off
    // further hooks during teardown.
    tearingDown_ = true;
    // Everything gets its OnDisable/OnDestroy while the rest of the scene still exists.
    for (auto& root : roots_) {
        if (root->IsAlive()) {
            root->MarkDestroyedRecursive();
        }
        Teardown(*root);
    }
    components_.clear();
    roots_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent) {
        return parent->CreateChild(std::move(name));
    }
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    Adopt(std::move(object));
    ref.SetSceneRecursive(this);
    return ref;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    ObjectMap map;
    std::vector<Component*> copies;
    auto copy = original.CloneTree(map, copies);
    for (Component* c : copies) {
        // Links are turned to the copies before anything is registered or awoken, so Awake already
        // sees its own tree. This needs a loop of its own because a component may refer to one
        // copied after it.
        c->RemapReferences(map);
    }
    GameObject& ref = *copy;
    if (parent) {
        parent->Adopt(std::move(copy));
    } else {
        Adopt(std::move(copy));
    }
    ref.SetSceneRecursive(this);
    // Before activation the copy just waits in components_, and Activate wakes it.
    if (activated_) {
        RefreshTree(ref);
    }
    return ref;
}

GameObject& Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    GameObject& ref = Instantiate(original, parent);
    ref.transform().SetPosition(position);
    ref.transform().SetRotation(rotation);
    return ref;
}

void Scene::Destroy(GameObject& object) {
    // An object already marked is turned away, which keeps it from being queued twice. A child
    // destroyed before its parent is queued ahead of it, so it is detached while the parent still
    // exists.
    if (!object.IsAlive() || object.scene() != this) {
        return;
    }
    object.MarkDestroyedRecursive();
    pendingDestroy_.push_back(&object);
    componentsDirty_ = true;
}

void Scene::Destroy(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    component.alive_ = false;
    pendingComponents_.push_back(&component);
    componentsDirty_ = true;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& r : roots_) {
        if (r->IsAlive()) {
            roots.push_back(r.get());
        }
    }
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = path.substr(0, slash);
        // Several roots may share a name, so the search goes on when the rest of the path fails
        // under one of them. For A/B/C the root is A and its transform looks up B/C.
        for (const auto& root : roots_) {
            if (root->activeInHierarchy() && root->name() == rootName) {
                Transform* t = root->transform().Find(path.substr(slash + 1));
                if (t && t->gameObject().activeInHierarchy()) {
                    return &t->gameObject();
                }
            }
        }
        return nullptr;
    }
    // Depth first over active objects in scene order.
    std::vector<GameObject*> stack;
    // Pushed in reverse because the stack gives back the last entry first: roots A, B go in as B,
    // A, and A is visited first.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        stack.push_back(it->get());
    }
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) {
            continue;
        }
        if (o->name() == path) {
            return o;
        }
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    return nullptr;
}

void Scene::Activate() {
    if (activated_) {
        return;
    }
    activated_ = true;
    // Awake every component built so far before anyone's first frame, in creation order.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i]) {
            Refresh(*c);
        }
    }
}

void Scene::MoveRootTo(GameObject& root, Scene& other) {
    auto owned = DetachRoot(root);
    if (!owned) {
        return;
    }
    // The flag takes in inactive objects, whose components are in this scene's list as well and
    // have to leave it.
    std::vector<Component*> moved = owned->GetComponentsInChildren<Component>(true);
    std::erase_if(components_, [&](Component* c) { return std::find(moved.begin(), moved.end(), c) != moved.end(); });
    other.Adopt(std::move(owned));
    // The hook flags travel with the components, so Awake is not repeated in the other scene.
    root.SetSceneRecursive(&other);
}

void Scene::Register(Component& component) { components_.push_back(&component); }

void Scene::Adopt(std::unique_ptr<GameObject> root, int index) {
    root->parent_ = nullptr;
    const int count = static_cast<int>(roots_.size());
    const int at = index < 0 || index > count ? count : index;
    roots_.insert(roots_.begin() + at, std::move(root));
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    if (it == roots_.end()) {
        return nullptr;
    }
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

int Scene::RootIndex(const GameObject& root) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == &root) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Scene::SetRootIndex(GameObject& root, int index) {
    auto owned = DetachRoot(root);
    if (owned) {
        // The index refers to the list without this root: in A, B, C, moving A to 1 gives B, A, C.
        Adopt(std::move(owned), index);
    }
}

void Scene::Refresh(Component& c) {
    if (!activated_ || !c.alive_ || tearingDown_) {
        return;
    }
    const bool active = c.gameObject().activeInHierarchy();
    if (active && !c.awoken_) {
        // Set before the hook, as Awake can lead back here, for example through SetEnabled, and
        // must not run twice.
        c.awoken_ = true;
        c.Awake();
    }
    // Worked out again, since Awake may have disabled or destroyed the component. One that begins
    // disabled on an active object gets Awake but no OnEnable.
    const bool shouldRun = c.alive_ && c.enabled_ && c.gameObject().activeInHierarchy();
    if (shouldRun && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        // Enabling a component again after it has started does not bring Start back.
        startsPending_ = startsPending_ || !c.started_;
        c.OnEnable();
    } else if (!shouldRun && c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
}

void Scene::RefreshTree(GameObject& object) {
    if (!activated_) {
        return;
    }
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Refresh(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        RefreshTree(*object.children_[i]);
    }
}

// Animations and delayed calls aimed at a removed object would touch freed memory.
void Scene::ForgetTarget(const void* target) {
    Tweens().KillByTarget(target);
    Delayed().CancelByTarget(target);
}

void Scene::Teardown(GameObject& object) {
    ForgetTarget(&object);
    ForgetTarget(&object.transform());
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        ForgetTarget(&c);
        // A component that was not enabled or not awoken gets no matching last hook, and clearing
        // the flags first keeps a hook from being repeated.
        if (c.onEnableCalled_) {
            c.onEnableCalled_ = false;
            c.OnDisable();
        }
        if (c.awoken_) {
            c.awoken_ = false;
            c.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Teardown(*object.children_[i]);
    }
}

template <typename Phase>
void Scene::RunPhase(Phase phase) {
    // An index loop survives a hook that adds components and makes the vector grow. Newcomers are
    // reached in the same pass but skipped, as they have not started yet.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->alive_ && c->started_ && c->onEnableCalled_) {
            phase(*c);
        }
    }
}

void Scene::RunPendingStarts() {
    if (!startsPending_) {
        return;
    }
    startsPending_ = false;  // a Start that enables another component sets it again
    // A component added by a Start goes to the end of the list, so this pass can still start it.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->alive_ && c->onEnableCalled_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::RunFixedUpdate() {
    RunPhase([](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    RunPhase([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunPhase([](Component& c) { c.LateUpdate(); });
}

void Scene::RemoveDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    while (componentsDirty_) {
        // Cleared before the hooks run, so a Destroy from one of them brings another round.
        componentsDirty_ = false;
        std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
        // Moved out so that hooks can queue more without disturbing the loop. Components go before
        // objects, because freeing an object frees its components and would leave dangling
        // pointers in this queue.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (Component* c : components) {
            GameObject& owner = c->gameObject();
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) {
                c->awoken_ = false;
                c->OnDestroy();
            }
            ForgetTarget(c);
            std::erase_if(owner.components_, [c](const auto& owned) { return owned.get() == c; });
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // What was added under a destroyed object since (a child made by a component's last act) goes with it,
        // and must leave the component list before it is freed.
        for (GameObject* o : objects) {
            o->MarkDestroyedRecursive();
        }
        std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
        for (GameObject* o : objects) {
            Teardown(*o);
            // Detach and DetachRoot return the owning pointer, and dropping it here frees the
            // object with its subtree.
            if (o->parent()) {
                o->parent()->Detach(*o);
            } else {
                DetachRoot(*o);
            }
        }
    }
}

}  // namespace engine
