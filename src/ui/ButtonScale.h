#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace engine {
class GameObject;
}  // namespace engine

// Shrinks a button's content while it is held down, at once.
class ButtonScale : public engine::Behaviour<ButtonScale>,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    // Zero until read: the scale at rest.
    glm::vec3 start_scale{0.0f};
    engine::GameObject* content_sprite = nullptr;
    float scaleTo = 0.9f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    engine::Transform& Content() const;
};
