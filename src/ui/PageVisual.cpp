/*
 * Keeps a row of page dots copied from a template and animates the current one larger with its
 * fill visible. Setup rebuilds the row and has to run before SetPage, which does nothing while
 * there are no dots.
 */
#include "ui/PageVisual.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "ui/UIObjects.h"

void PageVisual::Setup(int pageCount) {
    DestroyAllPageVisuals();
    if (!PageVisualBase) {
        return;
    }
    for (int i = 0; i < pageCount; ++i) {
        PageVisuals.push_back(&UIObjects::InstantiateChild(*PageVisualBase, gameObject()));
    }
}

void PageVisual::DestroyAllPageVisuals() {
    for (engine::GameObject* dot : PageVisuals) {
        UIObjects::Destroy(dot);
    }
    PageVisuals.clear();
}

void PageVisual::SetPage(int page) {
    // An empty row has to leave here, as the clamp below would get an upper bound of -1 under its
    // lower bound of 0. With four dots, page 9 becomes 3 and page -1 becomes 0.
    if (PageVisuals.empty()) {
        return;
    }
    page = std::clamp(page, 0, static_cast<int>(PageVisuals.size()) - 1);
    for (int i = 0; i < static_cast<int>(PageVisuals.size()); ++i) {
        engine::Transform& dot = PageVisuals[i]->transform();
        engine::Transform* fill = dot.Find("Fill");
        engine::Image* image = fill ? fill->gameObject().GetComponent<engine::Image>() : nullptr;
        if (!image) {
            continue;
        }
        // Scale and fill are tweened under separate targets, so both are stopped first; otherwise
        // quick page changes would leave old and new tweens pulling on the same dot.
        engine::Tweens().KillByTarget(&dot);
        engine::Tweens().KillByTarget(image);
        const bool current = i == page;
        engine::Tweens()
            .To([&dot] { return dot.localScale(); }, [&dot](const glm::vec3& s) { dot.SetLocalScale(s); },
                glm::vec3(current ? CURRENT_SCALE : 1.0f), ANIM_TIME)
            .SetTarget(&dot);
        engine::Tweens()
            .To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, current ? 1.0f : 0.0f,
                ANIM_TIME)
            .SetTarget(image);
    }
}

void PageVisual::RemapReferences(const engine::ObjectMap& map) {
    PageVisualBase = map.Remap(PageVisualBase);
    for (auto*& dot : PageVisuals) {
        dot = map.Remap(dot);
    }
}
