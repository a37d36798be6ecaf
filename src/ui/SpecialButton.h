#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UITextTimer;

// The main menu's challenge button in one of three looks: ready (it beckons), counting toward the goal,
// or locked with the time until the lives come back.
class SpecialButton : public engine::Behaviour<SpecialButton> {
public:
    static constexpr float PULSE_PEAK = 1.055f;
    static constexpr float PULSE_DIP = 1.025f;
    static constexpr float PULSE_DELAY = 0.25f;
    static constexpr float PULSE_REST = 0.75f;

    engine::GameObject* StateAvailable = nullptr;
    engine::GameObject* StateUnavailable = nullptr;
    engine::GameObject* StateDead = nullptr;
    UITextTimer* timer = nullptr;
    std::vector<engine::Text*> titles;
    engine::Text* progressText = nullptr;
    engine::Image* progressFill = nullptr;
    engine::TweenHandle pulseAnim;

    // Reads the challenge state now; the locked look's countdown then runs on its own.
    void UpdateData(bool with_animation);

    void RemapReferences(const engine::ObjectMap& map) override;

private:
    void ShowProgress(int counter, int goal);
    void ShowLocked();
    void RunPulse();
    void StopPulse();
};
