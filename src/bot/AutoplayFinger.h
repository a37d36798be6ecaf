#pragma once
#include <optional>

#include <glm/glm.hpp>

// The bot's finger on the screen. It goes through the same touch queue as a person's finger (and the
// driver's touch command), so the game reads it at the next frame exactly as it reads a real touch.
class AutoplayFinger {
public:
    // A finger of its own, so a script's touches (finger 0 is the mouse) do not mix with the bot's.
    static constexpr int FINGER_ID = 7;

    // Puts the finger down at `screen` (pixels from the bottom-left), or slides it there when down.
    void Hold(const glm::vec2& screen);
    // Lifts the finger if it is down.
    void Lift();
    // Down now and up at the next frame: a press of a button.
    void Tap(const glm::vec2& screen);
    // Once per frame before anything else: finishes a tap.
    void Update();

    bool down() const { return position_.has_value(); }
    // A tap is waiting for its release; a screen handler should wait for it.
    bool tapping() const { return liftNextFrame_; }

    // Where the steering touches go: the middle height of the screen's left or right half.
    static glm::vec2 SteeringPoint(int side);

private:
    std::optional<glm::vec2> position_;
    bool liftNextFrame_ = false;
};
