/*
 * Scales a button's content down on press and back on release. The size at rest is read at Start,
 * or at the first press if the object was inactive then.
 */
#include "ui/ButtonScale.h"

#include "platform/scene/GameObject.h"
#include "ui/UIButton.h"

void ButtonScale::Start() {
    if (gameObject().activeInHierarchy()) {
        start_scale = transform().localScale();
    }
}

engine::Transform& ButtonScale::Content() const {
    return content_sprite ? content_sprite->transform() : transform();
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    if (start_scale == glm::vec3(0.0f)) {
        start_scale = transform().localScale();
    }
    const UIButton* button = gameObject().GetComponent<UIButton>();
    if (button && button->enabled()) {
        Content().SetLocalScale(start_scale * scaleTo);
    }
}

// Does not ask whether the button is enabled, so one disabled while held still returns to its
// size.
void ButtonScale::OnPointerUp(engine::PointerEventData&) { Content().SetLocalScale(start_scale); }

void ButtonScale::RemapReferences(const engine::ObjectMap& map) { content_sprite = map.Remap(content_sprite); }
