#pragma once
#include <glm/glm.hpp>

namespace engine {

class GameObject;

// One pointer (a finger; the mouse is finger 0) as the UI event handlers see it. Positions are screen
// pixels from the bottom-left corner. A handler may Use() an event; handlers after it on the same element
// see it as used. Each event starts unused.
class PointerEventData {
public:
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};          // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};  // where it went down
    bool dragging = false;
    bool eligibleForClick = false;  // down here and not dragged
    GameObject* pointerEnter = nullptr;  // the element hit under the pointer now
    GameObject* pointerPress = nullptr;  // the element that took the down (or would take the click)
    GameObject* pointerDrag = nullptr;   // the element being dragged

    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
