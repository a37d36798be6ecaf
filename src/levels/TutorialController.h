#pragma once
#include <cstdint>

#include "levels/LevelContext.h"
#include "platform/scene/Component.h"
#include "platform/tween/SequenceHandle.h"

namespace engine {
class GameObject;
}

class Car;

// The first level doubles as the tutorial: a slower car, guide arrows on its first stage, road markings
// kept or hidden, crashes forgiven, and optionally a freeze while the player lets go. It ends for good on
// the first later level.
class TutorialController : public engine::Behaviour<TutorialController> {
public:
    static constexpr float TUTORIAL_TOP_SPEED = 14.0f;
    static constexpr float NORMAL_TOP_SPEED = 17.0f;
    static constexpr float ARROW_SHRINK_DURATION = 0.3f;
    static constexpr float MARKINGS_DELAY = 3.35f;
    static constexpr std::int32_t NO_INPUT = 100;

    bool tutorialTier1 = true;
    bool tutorialTier2 = false;
    bool roadMarkings = true;
    engine::GameObject* tutorialArrows = nullptr;
    std::int32_t level = -1;
    std::int32_t stage = -1;
    Car* currentCar = nullptr;
    std::int32_t lockedInput = NO_INPUT;
    // Handed by the wiring step.
    LevelContext context;
    engine::SequenceHandle arrowDissapear;

    void EndTutorial();
    // The alpha of every road-marking material of the visuals.
    void SetRoadMarkingsAlpha(float alpha) const;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void RunFirstTier();
    void RunSecondTier();
    void StartArrowsDisappearing();
    bool ArrowsShown() const;
    void ShowArrows(bool shown);
};
