/*
 * Switches both confetti objects on or off through one helper that passes over a null reference,
 * so a podium may carry one, both or neither.
 */
#include "levels/LevelPodiumConfetti.h"

#include "platform/scene/GameObject.h"

void LevelPodiumConfetti::animateConfetti() { SetShown(true); }

void LevelPodiumConfetti::animateConfettiHide() { SetShown(false); }

void LevelPodiumConfetti::SetShown(bool shown) {
    for (engine::GameObject* confetti : {confetti_1, confetti_2}) {
        if (confetti) {
            confetti->SetActive(shown);
        }
    }
}

void LevelPodiumConfetti::RemapReferences(const engine::ObjectMap& map) {
    confetti_1 = map.Remap(confetti_1);
    confetti_2 = map.Remap(confetti_2);
}
