#pragma once
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// The steering hint: a finger dot slides right, back, left and back while the car picture beside it
// turns with it, forever. It runs in real time, so it still shows while the game stands still.
class SliderTutorialScript : public engine::Behaviour<SliderTutorialScript> {
public:
    static constexpr float DOT_REACH = 74.0f;
    static constexpr float MOVE_TIME = 0.5f;
    static constexpr float REST_TIME = 0.4f;
    // The car turns a moment after the dot sets off.
    static constexpr float CAR_DELAY = 0.2f;

    engine::GameObject* leftCar = nullptr;
    engine::GameObject* rightCar = nullptr;
    engine::GameObject* centerCar = nullptr;
    engine::GameObject* dot = nullptr;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;

private:
    void ShowOnly(engine::GameObject* car);
};
