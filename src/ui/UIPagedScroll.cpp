/*
 * Turns drag gestures into a page choice and eases the content to that page. A drag moves the
 * content directly and adds up its damped travel; the release picks `currentPage` from that
 * travel, the position and the time taken, and records where the snap begins. Update then drives
 * the content from `snapStart` to the page whenever no drag is on. ScrollToPage feeds the same
 * snap state from code.
 */
#include "ui/UIPagedScroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "util/Interp.h"

float UIPagedScroll::PageSize() const {
    if (!ViewPort) {
        return 0.0f;
    }
    const glm::vec2 size = ViewPort->size();
    return horizontal() ? size.x : size.y;
}

float UIPagedScroll::Spacing() const {
    const auto* layout = Content ? Content->gameObject().GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    return layout ? layout->spacing : 0.0f;
}

// Later pages lie to the right, so the content moves left to show them: with a width of 1000 and
// spacing 20, page 2 is at -2040.
float UIPagedScroll::GetPageX(int page) const {
    return -static_cast<float>(page) * ((ViewPort ? ViewPort->size().x : 0.0f) + Spacing());
}

// The sign is opposite to GetPageX, since the content moves up to reveal lower pages.
float UIPagedScroll::GetPageY(int page) const {
    return static_cast<float>(page) * ((ViewPort ? ViewPort->size().y : 0.0f) + Spacing());
}

float UIPagedScroll::PagePosition(int page) const { return horizontal() ? GetPageX(page) : GetPageY(page); }

int UIPagedScroll::PageCount() const { return Content ? Content->transform().childCount() : 0; }

float UIPagedScroll::AxisPosition() const {
    return Content ? (horizontal() ? Content->anchoredPosition.x : Content->anchoredPosition.y) : 0.0f;
}

void UIPagedScroll::SetAxisPosition(float value) {
    if (Content) {
        (horizontal() ? Content->anchoredPosition.x : Content->anchoredPosition.y) = value;
    }
}

// Pointer deltas come in screen pixels; the content moves in canvas units.
float UIPagedScroll::PointerDelta(const engine::PointerEventData& eventData) const {
    const engine::Canvas* canvas = ViewPort ? ViewPort->rootCanvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // At a scale factor of 2, a 100 pixel drag moves the content 50 units. A scale of zero or less
    // counts as 1.
    return (horizontal() ? eventData.delta.x : eventData.delta.y) / (scale > 0.0f ? scale : 1.0f);
}

void UIPagedScroll::OnBeginDrag(engine::PointerEventData&) {
    scrolling = true;
    timeStart = static_cast<float>(engine::Time::time());
    moved = 0.0f;
    snapTimer = 0.0f;
}

void UIPagedScroll::OnDrag(engine::PointerEventData& eventData) {
    const float size = PageSize();
    if (size <= 0.0f) {
        return;
    }
    const float d = PointerDelta(eventData);
    // The ease's input shrinks as travel nears a page: with size 1000, `moved` 300 and `d` 200 it
    // is (1000 - 500) / 1000 = 0.5.
    const float damping = Interp::SineIn(0.0f, 1.0f, (size - std::abs(d + moved)) / size);
    SetAxisPosition(AxisPosition() + d * damping);
    moved += d * damping;
}

// -1 previous, +1 next, kept inside the list.
int UIPagedScroll::Towards(int step) const {
    if (step < 0) {
        return std::max(currentPage - 1, 0);
    }
    if (step > 0 && currentPage + 1 < PageCount()) {
        return currentPage + 1;
    }
    return currentPage;
}

int UIPagedScroll::PageAfterRelease(float position, float movedBy, float seconds) const {
    // A gesture of zero length must not divide by zero: any travel counts as infinitely fast, none
    // as standing still.
    const float speed = seconds > 0.0f ? std::abs(movedBy / seconds)
                                       : (movedBy != 0.0f ? std::numeric_limits<float>::infinity() : 0.0f);
    // A fling must be short and faster than one page per second: 350 units in 0.3 s is about 1167
    // per second, enough for a 1000 unit page.
    if (seconds < FLING_TIME && speed > PageSize()) {
        // Dragging right (or down) brings the previous page into view.
        const bool previous = horizontal() ? movedBy > 0.0f : movedBy < 0.0f;
        return Towards(previous ? -1 : 1);
    }
    // Factors below 1 make the neighbours seem closer. With 1000 units between pages, 400 units
    // towards the next gives 600 * 0.6 = 360 against 400 for staying, so it wins; the tipping
    // points are 375 for next and about 355 for previous. At either end of the list the missing
    // neighbour still gets a position, and Towards turns that choice back into the current page.
    const float toPrevious = std::abs(position - PagePosition(currentPage - 1)) * PREVIOUS_PULL;
    const float toNext = std::abs(position - PagePosition(currentPage + 1)) * NEXT_PULL;
    const float toCurrent = std::abs(position - PagePosition(currentPage));
    const float nearest = std::min({toPrevious, toNext, toCurrent});
    const float epsilon = std::numeric_limits<float>::epsilon();
    if (std::abs(nearest - toPrevious) <= epsilon) {
        return Towards(-1);
    }
    if (std::abs(nearest - toNext) <= epsilon) {
        return Towards(1);
    }
    return currentPage;
}

void UIPagedScroll::OnEndDrag(engine::PointerEventData&) {
    scrolling = false;
    const float seconds = static_cast<float>(engine::Time::time()) - timeStart;
    currentPage = PageAfterRelease(AxisPosition(), moved, seconds);
    snapStart = Content ? Content->anchoredPosition : glm::vec2(0.0f);
    snapTimer = 0.0f;
    OnDragStopped.Invoke();
}

void UIPagedScroll::Update() {
    // The snap must rest during a drag, or it would overwrite the position the drag sets.
    if (scrolling || !Content) {
        return;
    }
    snapTimer += engine::Time::deltaTime();
    const float start = horizontal() ? snapStart.x : snapStart.y;
    const float t = snapInterval > 0.0f ? snapTimer / snapInterval : 1.0f;
    // This runs on every frame without a drag, even after the snap has ended, so positions set
    // from outside along this axis do not last.
    SetAxisPosition(Interp::SineIn(start, PagePosition(currentPage), t));
}

void UIPagedScroll::ScrollToPage(int page, bool with_animation) {
    // The inner max keeps the upper bound at 0 for an empty list, as clamp needs bounds in order.
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    if (page == currentPage) {
        return;
    }
    currentPage = page;
    if (with_animation) {
        moved = 0.0f;
        snapTimer = 0.0f;
        snapStart = Content ? Content->anchoredPosition : glm::vec2(0.0f);
    } else if (horizontal() && Content) {
        // The snap of the frames after keeps it there.
        SetAxisPosition(GetPageX(page));
        // Start and target are now equal, so the snap has no distance left to cover.
        snapStart = Content->anchoredPosition;
    }
    // Listeners run at once, before an animated snap has moved, but `currentPage` already names
    // the new page.
    OnDragStopped.Invoke();
}

void UIPagedScroll::RemapReferences(const engine::ObjectMap& map) {
    Content = map.Remap(Content);
    ViewPort = map.Remap(ViewPort);
}
