#pragma once
#include <glm/glm.hpp>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"

namespace engine {
class RectTransform;
}  // namespace engine

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

// A list of pages, one viewport in size, that the player drags between; a release snaps to a page.
// The drag is damped so that one gesture moves at most about one page.
class UIPagedScroll : public engine::Behaviour<UIPagedScroll>,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float FLING_TIME = 0.4f;
    // How close (as a share of the distance) the content must come to a neighbour to go there.
    static constexpr float PREVIOUS_PULL = 0.55f;
    static constexpr float NEXT_PULL = 0.6f;

    engine::RectTransform* Content = nullptr;
    engine::RectTransform* ViewPort = nullptr;
    ScrollDirection direction = ScrollDirection::Horizontal;
    float snapInterval = 0.3f;
    float snapTimer = 0.0f;
    glm::vec2 snapStart{0.0f};
    int currentPage = 0;
    float timeStart = 0.0f;
    float moved = 0.0f;
    bool scrolling = false;
    engine::Event<> OnDragStopped;

    void ScrollToPage(int page, bool with_animation);
    float GetPageX(int page) const;
    float GetPageY(int page) const;
    int PageCount() const;

    // Where a release lands: `position` is the content's axis position, `moved` the damped drag of the
    // gesture and `seconds` its length.
    int PageAfterRelease(float position, float moved, float seconds) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Update() override;

private:
    bool horizontal() const { return direction == ScrollDirection::Horizontal; }
    float PagePosition(int page) const;
    float PageSize() const;
    float Spacing() const;
    float AxisPosition() const;
    void SetAxisPosition(float value);
    float PointerDelta(const engine::PointerEventData& eventData) const;
    int Towards(int step) const;
};
