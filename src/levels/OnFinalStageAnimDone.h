#pragma once
#include <string>

#include "platform/ui/StateMachineBehaviour.h"

// On the state that ends the HUD's final-stage banner: the banner switches itself off when it gets there.
class OnFinalStageAnimDone : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const std::string& state) override;
};
