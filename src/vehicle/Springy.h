#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

// A sprung wobble for a part of the car: a free body chases a rest point on a spring, and the visible
// part turns to face it, so it sways when the car speeds up, brakes or turns.
class Springy : public engine::Behaviour<Springy> {
public:
    engine::GameObject* springTarget = nullptr;  // the rest point, on the car
    engine::GameObject* springObj = nullptr;     // the free body; leaves the car's hierarchy at start
    float drag = 2.5f;
    float springForce = 80.0f;
    engine::GameObject* GeoParent = nullptr;     // the visible part, turned to face springObj
    bool lookAtParentTransform = false;          // up hint: the parent's back instead of world forward
    engine::Rigidbody* SpringRB = nullptr;
    glm::vec3 LocalDistance{0.0f};
    glm::vec3 LocalVelocity{0.0f};
    bool locked = false;

    void SetLocked(bool value);
    // Puts the free body on its rest point, at rest.
    void ResetSpring();
    // For good: the spring stops, and its rest point and free body are destroyed.
    void Break();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Pull();
    void FaceFreeBody();
    static void DestroyObject(engine::GameObject*& object);
};
