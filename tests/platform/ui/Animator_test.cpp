/*
 * Runs an animator's small state machine on a banner and checks the pose, the current state and
 * the calls that reach a state's hook. Idle and Done have no clip; the state between them plays
 * one that moves and fades the banner and then leads to Done. Most tests hand time straight to
 * Advance. The last goes through the scene update and the global Time, which it resets before and
 * after because that state outlives a test.
 */
#include "UiFixture.h"

#include "platform/time/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

// Notes the enter and exit calls in order, together with the state's name.
class Hook : public engine::StateMachineBehaviour {
public:
    std::vector<std::string> heard;
    bool switchOff = false;
    void OnStateEnter(engine::Animator& animator, const std::string& state) override {
        heard.push_back("enter " + state);
        if (switchOff) {
            // This happens inside the animator's own Advance, so the object goes inactive while
            // that call is still running.
            animator.gameObject().SetActive(false);
        }
    }
    void OnStateExit(engine::Animator&, const std::string& state) override { heard.push_back("exit " + state); }
};

// A banner that flies in (local x from -500 to 0 over one second, fading in) and then rests.
class AnimatorTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        banner = &Box(*canvasObject, "Banner", {0, 0}, {400, 100});
        // The clip's alpha curve drives this group, and Alpha() reads it without a null check.
        banner->AddComponent<engine::CanvasGroup>();
        auto clip = std::make_shared<AnimationClip>("FinalStageAnim");
        // The keys hold time, value and two slopes. A slope of 500 equals the rise of 500 over one
        // second, which makes the curve a straight line: -250 at half time.
        clip->SetCurve("", AnimatedProperty::LocalPosition, 0, AnimationCurve{{0, -500, 500, 500}, {1, 0, 500, 500}});
        clip->SetCurve("", AnimatedProperty::Alpha, 0, AnimationCurve{{0, 0, 1, 1}, {1, 1, 1, 1}});
        animator = &banner->AddComponent<engine::Animator>();
        // The tests expect this state, the first one added, to be the default.
        animator->AddState("Idle", nullptr);
        // The last argument names the state that follows when the clip ends.
        animator->AddState("FinalStageAnim", clip, "Done");
        animator->AddState("Done", nullptr);
        animator->AddStateBehaviour("Done", hook);
    }
    float X() const { return banner->transform().localPosition().x; }
    float Alpha() const { return banner->GetComponent<engine::CanvasGroup>()->alpha(); }

    engine::GameObject* banner = nullptr;
    engine::Animator* animator = nullptr;
    // Held by the fixture as well as given to the animator, so tests can read what it heard.
    std::shared_ptr<Hook> hook = std::make_shared<Hook>();
};

TEST_F(AnimatorTest, PlaysTheClipThenMovesOnAndTellsTheNextStatesHook) {
    ASSERT_TRUE(animator->Play("FinalStageAnim"));
    EXPECT_FLOAT_EQ(X(), -500.0f) << "the first frame shows the start pose";
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), -250.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    // 1.1 s in total, past the end of the 1 s clip. The extra 0.1 s must not carry x beyond 0.
    animator->Advance(0.6f);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "it ends exactly on the last key";
    EXPECT_EQ(animator->currentState(), "Done");
    EXPECT_TRUE(hook->heard.empty()) << "the hook runs at the update after the switch";
    // Set before the update that delivers the enter call, since the hook reads it there.
    hook->switchOff = true;
    animator->Advance(0.1f);
    EXPECT_EQ(hook->heard, (std::vector<std::string>{"enter Done"}));
    EXPECT_FALSE(banner->activeSelf()) << "the hook may switch the banner off";
}

TEST_F(AnimatorTest, RebindPutsBackWhatTheClipsChangedAndEnablingRestarts) {
    // A position that no key of the clip holds, so the 7 can come back only by being restored.
    banner->transform().SetLocalPosition({7, 0, 0});
    animator->Play("FinalStageAnim");
    // Brings x to -375 and alpha to 0.25, so Rebind has both to put back.
    animator->Advance(0.25f);
    animator->Rebind();
    EXPECT_EQ(animator->currentState(), "Idle") << "the default state";
    EXPECT_FLOAT_EQ(X(), 7.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // An unknown name is refused and leaves the current state as it was.
    EXPECT_FALSE(animator->Play("NoSuchState"));
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->Play("FinalStageAnim");
    animator->Advance(0.5f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentState(), "Idle") << "enabling starts at the default state";
    EXPECT_FLOAT_EQ(X(), -250.0f) << "without a rebind the pose stays";
}

TEST_F(AnimatorTest, ItRunsInGameTimeUnlessToldOtherwise) {
    engine::Time::Reset();
    animator->Play("FinalStageAnim");
    engine::Time::SetTimeScale(0.0f);
    // With the scale at 0 this frame has 0.5 s of unscaled time and none of game time.
    engine::Time::BeginFrame(0.5f);
    scene.RunPendingStarts();
    scene.RunUpdate();
    EXPECT_FLOAT_EQ(X(), -500.0f) << "paused game time holds it";
    animator->unscaledTime = true;
    // No new frame was begun, so this update uses the same 0.5 s again, now unscaled, and gets
    // half way.
    scene.RunUpdate();
    EXPECT_FLOAT_EQ(X(), -250.0f);
    engine::Time::Reset();
}

}  // namespace
