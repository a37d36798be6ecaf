#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The timed coin multiplier: the look of the multiplier running and the minutes it has left. Once a
// multiplier has run out the timer box folds away.
class CoinMultiplierButton : public engine::Behaviour<CoinMultiplierButton> {
public:
    static constexpr float COLLAPSE_TIME = 0.5f;

    engine::Text* timerLabel = nullptr;
    engine::GameObject* timerField = nullptr;
    // Element i is the look for multiplier i + 1.
    std::vector<engine::GameObject*> multiplierViews;
    int lastMultiplier = 1;
    float multiplierTimeLeft = 0.0f;

    // Reads the stored multiplier and its time left.
    void Setup();

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Update() override;

private:
    void UpdateTimer();
    void CollapseTimer();
};
