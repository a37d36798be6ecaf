/*
 * Turns queued key and touch events into the state that the getters show for one frame. Events do
 * nothing until BeginFrame, which clears last frame's edges, applies both queues in arrival order
 * and empties them. It must run once per frame, or presses and releases would stay visible.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

void Input::QueueKey(KeyCode key, bool down) {
    // Filtered on entry, so a key already queued still counts if development keys are switched off
    // before the next frame.
    if (s.developmentKeys || !IsDevelopmentKey(key)) {
        s.keyQueue.push_back({key, down});
    }
}

// Relies on the enum keeping letters and digits together, from A to Alpha9.
bool Input::IsDevelopmentKey(KeyCode key) { return key >= KeyCode::A && key <= KeyCode::Alpha9; }

void Input::QueueTouch(int fingerId, glm::vec2 position, TouchPhase phase) {
    s.touchQueue.push_back({fingerId, position, phase});
}

void Input::BeginFrame() {
    s.down.fill(false);
    s.up.fill(false);
    for (const auto& e : s.keyQueue) {
        const auto i = Index(e.key);
        // Repeated downs of a held key give no new press. A down and an up in the same frame set
        // both edges and leave the key not held.
        if (e.down && !s.held[i]) {
            s.down[i] = true;
        }
        if (!e.down && s.held[i]) {
            s.up[i] = true;
        }
        s.held[i] = e.down;
    }
    s.keyQueue.clear();

    // Touches that ended last frame are gone; the rest rest until moved.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    for (const auto& e : s.touchQueue) {
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began || it == s.touches.end()) {
            if (it != s.touches.end()) {
                // A new Began for a known finger starts the touch afresh, with no movement carried
                // over.
                s.touches.erase(it);
            }
            s.touches.push_back({e.fingerId, e.position, glm::vec2(0.0f), TouchPhase::Began});
            continue;
        }
        // Moves add up within a frame: from x 10 to 14 and then 20 gives a delta of 10.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // A touch that began this frame stays Began even if it also moved.
        if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            // A touch that begins and ends within one frame is therefore seen only as Ended.
            it->phase = e.phase;
        }
    }
    s.touchQueue.clear();
}

void Input::Reset() { s = InputState{}; }

}  // namespace engine
