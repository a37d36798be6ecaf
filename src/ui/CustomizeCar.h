#pragma once
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// A car on a podium for show in a menu: it never drives, sounds or falls, and turns slowly round.
class CustomizeCar : public engine::Behaviour<CustomizeCar> {
public:
    static constexpr float START_YAW = 82.5f;     // degrees about the vertical axis
    static constexpr float SECONDS_PER_TURN = 7.5f;

    engine::GameObject* car = nullptr;  // a copy of a car, for display only
    engine::GameObject* podium = nullptr;

    // Starts the turn afresh from START_YAW; it goes on until the next call or the car's end.
    void animateCar();

protected:
    void Start() override;
};
