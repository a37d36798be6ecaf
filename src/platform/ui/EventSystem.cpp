/*
 * Turns touches into pointer events on UI elements. Each finger has an entry from down to up that
 * holds the graphic it pressed, the graphic it is over and the elements that receive its press and
 * drag. Handlers may destroy or move elements, so the entry is validated again after events are
 * sent and before its pointers are used. Claimed ids record which fingers went down on UI, and
 * they outlast the lift until the next frame's processing.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlerLookup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/UiTreeWalker.h"

namespace engine {
namespace {

EventSystem* current = nullptr;

// Every handler of type T on `target`, each seeing the event fresh from the first.
template <typename T, typename Call>
void Send(GameObject* target, PointerEventData& data, Call call) {
    if (!target) {
        return;
    }
    // Reset once per target and not per handler, so what one handler changes in the event is
    // visible to the next on the same element.
    data.Reset();
    for (T* handler : EventHandlerLookup::On<T>(*target)) {
        call(*handler, data);
    }
}

GameObject* ObjectOf(Graphic* graphic) { return graphic ? &graphic->gameObject() : nullptr; }

}  // namespace

EventSystem::EventSystem() { current = this; }

EventSystem::~EventSystem() {
    // A newer system may have taken over, and destroying an older one must not clear it.
    if (current == this) {
        current = nullptr;
    }
}

EventSystem* EventSystem::Current() { return current; }

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& position) {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInOrder();
    // Canvases come bottom first, so they are walked backwards, as are the hits within each one.
    // With a then b drawn in the lower canvas and c in the upper, the result is c, b, a.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<RaycastResult> inCanvas;
        UiTreeWalker::Walk(**it, [&](const UiNode& node) {
            if (node.graphic && node.graphic->raycastTarget && node.blocksRaycasts &&
                UiTreeWalker::Contains(node, position)) {
                inCanvas.push_back({node.graphic, node.object, (*it)->sortingOrder});
            }
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());  // drawn last lies on top
    }
    return hits;
}

GameObject* EventSystem::Raycast(const glm::vec2& position) {
    const auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

Graphic* EventSystem::TopGraphic(const std::vector<RaycastResult>& hits) {
    return hits.empty() ? nullptr : hits.front().graphic;
}

bool EventSystem::Holds(const Graphic* graphic, const GameObject* object) {
    // Must precede the gameObject() call, since the stored graphic may have been destroyed since
    // the press.
    if (!Graphic::Exists(graphic)) {
        return false;
    }
    for (const GameObject* o = &graphic->gameObject(); o; o = o->parent()) {
        if (o == object) {
            return true;
        }
    }
    return false;
}

void EventSystem::Validate(Pointer& pointer) {
    PointerEventData& d = pointer.data;
    // The press and drag targets are the pressed graphic's element or one of its parents. Looking
    // for them by address from the living graphic means a target that may be gone is never
    // dereferenced. A target that no longer holds the graphic is dropped too.
    if (!Holds(pointer.pressGraphic, d.pointerPress)) {
        d.pointerPress = nullptr;
    }
    if (!Holds(pointer.pressGraphic, d.pointerDrag)) {
        d.pointerDrag = nullptr;
        d.dragging = false;
    }
    if (!Graphic::Exists(pointer.enterGraphic)) {
        pointer.enterGraphic = nullptr;
        d.pointerEnter = nullptr;
    }
}

void EventSystem::MoveEnter(Pointer& pointer, Graphic* hit) {
    GameObject* from = ObjectOf(pointer.enterGraphic);
    GameObject* to = ObjectOf(hit);
    if (from != to) {
        // Exit goes to each element that the pointer left: from the old hit up to the first element that
        // also holds the new one.
        for (GameObject* o = from; o; o = o->parent()) {
            // Moving from A/B/C to A/D sends exits to C and B and stops at A, which holds both.
            // With no new hit, the exits run up to the root.
            if (to && Holds(hit, o)) {
                break;
            }
            Send<IPointerExitHandler>(o, pointer.data, [](auto& h, auto& d) { h.OnPointerExit(d); });
        }
    }
    pointer.enterGraphic = hit;
    pointer.data.pointerEnter = to;
}

void EventSystem::PointerDown(int pointerId, const glm::vec2& position) {
    if (pointers_.contains(pointerId)) {
        // A second down without an up first ends the old press at its last position, so its
        // handlers get their up and any drag end.
        PointerUp(pointerId, pointers_[pointerId].data.position);
    }
    Pointer& p = pointers_[pointerId];
    PointerEventData& d = p.data;
    d.pointerId = pointerId;
    d.position = position;
    d.pressPosition = position;
    Graphic* hit = TopGraphic(RaycastAll(position));
    p.pressGraphic = hit;
    // If this id was lifted since the last Process, its claim is due for release. Cancelling that
    // keeps the next Process from dropping the new press's claim.
    releasedClaims_.erase(pointerId);
    if (hit) {
        claimed_.insert(pointerId);
    } else {
        claimed_.erase(pointerId);
    }
    MoveEnter(p, hit);
    GameObject* hitObject = ObjectOf(hit);
    GameObject* down = EventHandlerLookup::For<IPointerDownHandler>(hitObject);
    Send<IPointerDownHandler>(down, d, [](auto& h, auto& e) { h.OnPointerDown(e); });
    // An element that only handles clicks still becomes the press target, so the lift can click
    // it.
    d.pointerPress = down ? down : EventHandlerLookup::For<IPointerClickHandler>(hitObject);
    d.pointerDrag = EventHandlerLookup::For<IDragHandler>(hitObject);
    d.eligibleForClick = true;
    Validate(p);  // a handler may have destroyed what was hit
}

void EventSystem::StartDragIfFar(Pointer& p) {
    PointerEventData& d = p.data;
    // The distance is measured from the press point, not from the last move, so slow movement adds
    // up. Reaching the threshold exactly starts the drag: at 10, an offset of (6, 8) is enough.
    if (!d.pointerDrag || d.dragging || glm::distance(d.position, d.pressPosition) < dragThreshold) {
        return;
    }
    Send<IBeginDragHandler>(d.pointerDrag, d, [](auto& h, auto& e) { h.OnBeginDrag(e); });
    d.dragging = true;
    d.eligibleForClick = false;
    // Runs after dragging is set, so if a begin handler removed the drag target, the flag is
    // cleared with it.
    Validate(p);
    // When one element takes both press and drag, it keeps the press and hears its up at the lift.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        // The press ends where the drag takes over: its element hears the up, with no click.
        Send<IPointerUpHandler>(d.pointerPress, d, [](auto& h, auto& e) { h.OnPointerUp(e); });
        d.pointerPress = nullptr;
    }
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;
    }
    Pointer& p = it->second;
    Validate(p);
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    MoveEnter(p, TopGraphic(RaycastAll(position)));
    // Exit handlers have just run and may have removed the drag target.
    Validate(p);
    StartDragIfFar(p);
    // The move that starts a drag also delivers the first drag event, right after the begin.
    if (d.dragging && d.pointerDrag) {
        Send<IDragHandler>(d.pointerDrag, d, [](auto& h, auto& e) { h.OnDrag(e); });
    }
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;
    }
    Pointer& p = it->second;
    Validate(p);
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    Graphic* hit = TopGraphic(RaycastAll(position));
    // Kept aside because Validate may clear the field; comparing the two afterwards shows whether
    // the element survived its up handlers.
    GameObject* press = d.pointerPress;
    Send<IPointerUpHandler>(press, d, [](auto& h, auto& e) { h.OnPointerUp(e); });
    Validate(p);
    if (press && d.pointerPress == press && d.eligibleForClick && Graphic::Exists(hit) &&
        EventHandlerLookup::For<IPointerClickHandler>(ObjectOf(hit)) == press) {
        Send<IPointerClickHandler>(press, d, [](auto& h, auto& e) { h.OnPointerClick(e); });
        Validate(p);
    }
    if (d.dragging && d.pointerDrag) {
        Send<IEndDragHandler>(d.pointerDrag, d, [](auto& h, auto& e) { h.OnEndDrag(e); });
    }
    // Press and drag are cleared before the last exit events, so those handlers see a pointer that
    // holds nothing.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    Validate(p);
    MoveEnter(p, nullptr);  // a lifted finger is over nothing
    // Comes after the last use of p and d, which refer into this map entry.
    pointers_.erase(pointerId);
    if (claimed_.contains(pointerId)) {
        // The claim isn't dropped yet: the id stays claimed until the next Process, so the frame
        // of the lift still counts as the UI's.
        releasedClaims_.insert(pointerId);
    }
}

void EventSystem::Click(const glm::vec2& position) {
    PointerDown(kClickPointerId, position);
    PointerUp(kClickPointerId, position);
    // A synthetic click leaves no claim behind, not even until the next Process.
    claimed_.erase(kClickPointerId);
    releasedClaims_.erase(kClickPointerId);
}

void EventSystem::Process() {
    // Claims from the previous frame's lifts go before new touches are read, so a finger id used
    // again starts clean.
    for (int id : releasedClaims_) {
        claimed_.erase(id);
    }
    releasedClaims_.clear();
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                PointerMove(touch.fingerId, touch.position);
                break;
            // A resting finger isn't hit-tested again, so the element it is over stays the same
            // even if the UI moves beneath it.
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                PointerUp(touch.fingerId, touch.position);
                break;
        }
    }
}


}  // namespace engine
