#pragma once
#include "platform/scene/Component.h"

struct CarUnlock;
class CarUnlockSystem;
class UIProgressStars;

namespace engine {
class Text;
}  // namespace engine

// The highlighted car's name with its tier stars and level, or a lock label for a car not owned yet.
class CarSelectData : public engine::Behaviour<CarSelectData> {
public:
    engine::Text* carName = nullptr;
    engine::Text* carLockedLabel = nullptr;
    // The stars and the level label, as the level-complete screen shows them.
    UIProgressStars* stars = nullptr;

    // The name is the visual name `cars` gives the car (none without a collection).
    void SetCar(const CarUnlock& data, const CarUnlockSystem* cars);

    void RemapReferences(const engine::ObjectMap& map) override;
};
