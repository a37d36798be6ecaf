#pragma once
#include <functional>
#include <vector>

namespace engine {

// One frame of the game, in the fixed order every system relies on:
// scene loads, input, fixed steps (+ physics), Update, delayed calls and tweens,
// LateUpdate, removal of destroyed objects, then drawing.
class Engine {
public:
    using System = std::function<void()>;

    // Systems that turn this frame's input into events (the UI's pointer events), right after input is read.
    void AddInputSystem(System system) { inputSystems_.push_back(std::move(system)); }
    // Physics and other systems that run once per fixed step, after every FixedUpdate.
    void AddFixedStepSystem(System system) { fixedStepSystems_.push_back(std::move(system)); }
    // Drawing, after everything else in the frame.
    void AddRenderSystem(System system) { renderSystems_.push_back(std::move(system)); }

    // Everything but drawing.
    void Frame(float unscaledDeltaTime);
    // Runs the render systems (window mode only).
    void Render();

    // Fixed steps are capped so a long hitch does not spiral.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

private:
    void RunFixedSteps();

    std::vector<System> inputSystems_;
    std::vector<System> fixedStepSystems_;
    std::vector<System> renderSystems_;
    double fixedAccumulator_ = 0.0;
};

}  // namespace engine
