#pragma once
#include <memory>
#include <string>

#include "platform/scene/ObjectMap.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

// Base of everything attached to a scene object. Hooks run in the frame order of the engine:
// Awake at creation (once active), OnEnable/OnDisable, Start before the first update,
// FixedUpdate per physics step, Update, LateUpdate, OnDestroy when removed.
class Component {
public:
    Component() = default;
    // A copy keeps the settings, not the place in a scene.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsAlive() const { return alive_; }

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on a fresh copy after the whole tree was copied.
    virtual void RemapReferences(const ObjectMap& map) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool alive_ = true;
    bool onEnableCalled_ = false;  // tracks the enabled-and-active state the hooks last announced
};

// CRTP base that gives a component its copy for templates and instantiation.
template <typename Derived, typename Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
