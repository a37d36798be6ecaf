#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// The row of dots under a paged list; the dot of the page in view is larger and filled.
class PageVisual : public engine::Behaviour<PageVisual> {
public:
    static constexpr float ANIM_TIME = 0.25f;
    static constexpr float CURRENT_SCALE = 1.5f;

    engine::GameObject* PageVisualBase = nullptr;
    std::vector<engine::GameObject*> PageVisuals;

    void Setup(int pageCount);
    void DestroyAllPageVisuals();
    void SetPage(int page);

    void RemapReferences(const engine::ObjectMap& map) override;
};
