/*
 * Plays a short banner clip on an animator and checks that the object holding it goes inactive
 * once the state with the attached behaviour is reached.
 */
#include <memory>

#include <gtest/gtest.h>

#include "levels/OnFinalStageAnimDone.h"
#include "platform/scene/Scene.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"

namespace {

TEST(OnFinalStageAnimDone, TheBannerSwitchesItselfOffWhenItsAnimationReachesTheHookedState) {
    engine::Scene scene("hud");
    scene.Activate();
    engine::GameObject& object = scene.CreateObject("FinalStage");
    auto& animator = object.AddComponent<engine::Animator>();
    animator.AddState("Idle", std::make_shared<engine::AnimationClip>("Idle"));
    auto banner = std::make_shared<engine::AnimationClip>("FinalStageAnim");
    banner->SetCurve("", engine::AnimatedProperty::LocalScale, 0, engine::AnimationCurve{{0.0f, 0.0f}, {0.25f, 1.0f}});
    animator.AddState("FinalStageAnim", banner, "Done");
    animator.AddState("Done", std::make_shared<engine::AnimationClip>("Done"));
    animator.AddStateBehaviour("Done", std::make_shared<OnFinalStageAnimDone>());
    animator.Play("FinalStageAnim");
    animator.Advance(0.1f);
    EXPECT_TRUE(object.activeSelf()) << "still playing the banner";
    // Elapsed time is now 0.1 + 0.2 = 0.3 s, past the curve's last key at 0.25 s. One more advance
    // follows before the object is checked, so the check does not depend on the transition
    // finishing in this call.
    animator.Advance(0.2f);
    animator.Advance(0.1f);
    EXPECT_FALSE(object.activeSelf());
}

}  // namespace
