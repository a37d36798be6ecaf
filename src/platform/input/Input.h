#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels from the bottom-left corner
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);

// Raw events waiting for the next frame.
struct QueuedKey {
    KeyCode key;
    bool down;
};
struct QueuedTouch {
    int fingerId;
    glm::vec2 position;
    TouchPhase phase;
};
struct InputState {
    std::array<bool, kKeyCount> down{};
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> up{};
    std::vector<Touch> touches;
    std::vector<QueuedKey> keyQueue;
    std::vector<QueuedTouch> touchQueue;
    bool developmentKeys = true;
};

// What the player is pressing this frame. Platform code and the automation driver queue raw
// events; the engine loop applies them at the start of each frame.
class Input {
public:
    static bool GetKeyDown(KeyCode key) { return s.down[Index(key)]; }
    static bool GetKey(KeyCode key) { return s.held[Index(key)]; }
    static bool GetKeyUp(KeyCode key) { return s.up[Index(key)]; }

    static int touchCount() { return static_cast<int>(s.touches.size()); }
    static const Touch& GetTouch(int index) { return s.touches.at(index); }
    static const std::vector<Touch>& touches() { return s.touches; }

    // Raw events, applied at the next BeginFrame. Development keys are dropped while they are switched off.
    static void QueueKey(KeyCode key, bool down);
    static void QueueTouch(int fingerId, glm::vec2 position, TouchPhase phase);

    static void BeginFrame();
    static void Reset();

    // The letter and digit keys are the game's development keys; players steer and go back with the others.
    static bool IsDevelopmentKey(KeyCode key);
    static void SetDevelopmentKeys(bool on) { s.developmentKeys = on; }
    static bool DevelopmentKeys() { return s.developmentKeys; }

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    static inline InputState s{};
};

}  // namespace engine
