/*
 * Each physics step pulls a free rigidbody towards a rest point with a spring force and a drag
 * force, then turns the visible part to face that body. Start has to find the Rigidbody first,
 * since FixedUpdate returns early while the free object, the rest point or the Rigidbody is null.
 * Break and OnDestroy both dispose of the free object and null its pointer, so when one follows
 * the other the second has nothing left to destroy.
 */
#include "vehicle/Springy.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void Springy::Start() {
    if (!springObj) {
        return;
    }
    SpringRB = springObj->GetComponent<engine::Rigidbody>();
    // A free body that stayed in the car's hierarchy would be dragged along by it.
    springObj->transform().SetParent(nullptr);
}

void Springy::FixedUpdate() {
    if (!springObj || !springTarget || !SpringRB) {
        return;
    }
    springObj->transform().SetRotation(transform().rotation());
    if (locked) {
        springObj->transform().SetPosition(springTarget->transform().position());
    }
    Pull();
    FaceFreeBody();
}

void Springy::Pull() {
    const engine::Transform& target = springTarget->transform();
    const engine::Transform& free = springObj->transform();
    // The offset is measured in the rest point's axes but applied in the free body's, so the pull
    // points at the rest point while the two are turned alike. With the default springForce of 80,
    // an offset of 0.1 gives a force of 8.
    LocalDistance = target.InverseTransformDirection(target.position() - free.position());
    SpringRB->AddRelativeForce(LocalDistance * springForce);
    LocalVelocity = free.InverseTransformDirection(SpringRB->velocity());
    SpringRB->AddRelativeForce(-LocalVelocity * drag);
}

void Springy::FaceFreeBody() {
    if (!GeoParent) {
        return;
    }
    const engine::Transform* parent = transform().parent();
    const glm::vec3 up = lookAtParentTransform && parent ? -parent->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    GeoParent->transform().LookAt(springObj->transform().position(), up);
}

void Springy::SetLocked(bool value) {
    locked = value;
    ResetSpring();
}

void Springy::ResetSpring() {
    if (!springObj || !springTarget) {
        return;
    }
    springObj->transform().SetPosition(springTarget->transform().position());
    if (SpringRB) {
        SpringRB->SetVelocity(glm::vec3(0.0f));
        SpringRB->SetAngularVelocity(glm::vec3(0.0f));
    }
}

void Springy::Break() {
    SetEnabled(false);
    DestroyObject(springTarget);
    DestroyObject(springObj);
    SpringRB = nullptr;
}

void Springy::OnDestroy() {
    // The free body left the car's hierarchy, so it would outlive the car.
    DestroyObject(springObj);
    SpringRB = nullptr;
}

// Takes the pointer by reference, so the caller's field ends up null even if the object was
// already dead or had no scene.
void Springy::DestroyObject(engine::GameObject*& object) {
    if (object && object->IsAlive() && object->scene()) {
        object->scene()->Destroy(*object);
    }
    object = nullptr;
}

void Springy::RemapReferences(const engine::ObjectMap& map) {
    springTarget = map.Remap(springTarget);
    springObj = map.Remap(springObj);
    GeoParent = map.Remap(GeoParent);
    SpringRB = map.Remap(SpringRB);
}
