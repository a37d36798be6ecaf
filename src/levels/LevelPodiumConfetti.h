#pragma once
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

// The confetti of the level-complete podium: off in the template, on when the podium has risen.
class LevelPodiumConfetti : public engine::Behaviour<LevelPodiumConfetti> {
public:
    engine::GameObject* confetti_1 = nullptr;
    engine::GameObject* confetti_2 = nullptr;

    void animateConfetti();
    void animateConfettiHide();

    void RemapReferences(const engine::ObjectMap& map) override;

private:
    void SetShown(bool shown);
};
