#pragma once
#include <map>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/PointerEventData.h"

namespace engine {

class Graphic;
class GameObject;

// What a pointer hits at one spot: the graphic and its element, topmost first.
struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    int canvasOrder = 0;
};

// Turns touches into UI pointer events. Each frame, after input is read, every touch is cast through
// the root canvases from the top down; the topmost hit graphic's element, or its nearest parent with a
// handler, gets the event. Hits skip inactive elements, graphics that are not raycast targets, elements
// under a UI group that does not block raycasts, and points outside an enclosing RectMask.
//
// Down goes to the press target; moving past `dragThreshold` pixels starts a drag (begin drag, then
// drag per move) and cancels the click; leaving the pressed element sends exit; up goes to the press
// target, then click when it is lifted over the same target without a drag, then end drag, then exit.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The system installed last, if any.
    static EventSystem* Current();

    float dragThreshold = 10.0f;  // screen pixels

    // Feeds this frame's touches (Input::touches()) through the UI.
    void Process();

    // Pointer events from any source; Process() calls these for touches.
    void PointerDown(int pointerId, const glm::vec2& position);
    void PointerMove(int pointerId, const glm::vec2& position);
    void PointerUp(int pointerId, const glm::vec2& position);
    // Down and up at one spot in one go (the automation driver's click), on a pointer id of its own.
    void Click(const glm::vec2& position);

    // The finger went down on a UI hit target and is still down (or was lifted this frame): it belongs
    // to the UI, not the game.
    bool IsPointerOverTarget(int pointerId) const { return claimed_.contains(pointerId); }
    // Hits at a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(const glm::vec2& position);
    // The topmost hit element, or null.
    static GameObject* Raycast(const glm::vec2& position);

    // The pointer id Click() uses, apart from every finger.
    static constexpr int kClickPointerId = -100;

private:
    // Objects are held as plain pointers across frames; each is checked against the graphic hit
    // under it (which must still exist and still lie below it) before it is used.
    struct Pointer {
        PointerEventData data;
        Graphic* pressGraphic = nullptr;  // hit at the down
        Graphic* enterGraphic = nullptr;  // hit now
    };

    static Graphic* TopGraphic(const std::vector<RaycastResult>& hits);
    static bool Holds(const Graphic* graphic, const GameObject* object);
    static void Validate(Pointer& pointer);
    void MoveEnter(Pointer& pointer, Graphic* hit);
    void StartDragIfFar(Pointer& pointer);

    std::map<int, Pointer> pointers_;
    std::set<int> claimed_;
    std::set<int> releasedClaims_;  // lifted this frame; let go at the next Process
};

}  // namespace engine
