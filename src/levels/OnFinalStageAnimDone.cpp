/*
 * Deactivates the animator's own object as soon as the state is entered.
 */
#include "levels/OnFinalStageAnimDone.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Animator.h"

void OnFinalStageAnimDone::OnStateEnter(engine::Animator& animator, const std::string&) {
    animator.gameObject().SetActive(false);
}
