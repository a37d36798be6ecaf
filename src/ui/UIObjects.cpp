/*
 * Null-tolerant helpers for activating and destroying scene objects, plus a way to copy one under
 * a parent, which must already be in a scene.
 */
#include "ui/UIObjects.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

engine::GameObject& UIObjects::InstantiateChild(const engine::GameObject& original, engine::GameObject& parent) {
    engine::GameObject& copy = parent.scene()->Instantiate(original, &parent);
    copy.transform().SetLocalPosition(glm::vec3(0.0f));
    copy.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.transform().SetLocalScale(glm::vec3(1.0f));
    // An inactive template therefore still yields a visible copy, provided its parents are active.
    copy.SetActive(true);
    return copy;
}

void UIObjects::Destroy(engine::GameObject* object) {
    if (object && object->IsAlive() && object->scene()) {
        object->scene()->Destroy(*object);
    }
}

void UIObjects::SetActive(engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
