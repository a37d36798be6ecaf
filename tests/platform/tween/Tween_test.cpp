/*
 * Advances a TweenManager by hand and checks the values, the order of callbacks and the handle
 * states that come out. Most tests make a linear tween of the fixture's value through Move, chain
 * options onto the returned handle, let time pass with Step or Update, and compare. No test here
 * waits on a clock, so expected values can be worked out from the seconds passed in. Setters and
 * callbacks capture the fixture or test locals by reference, so those must live as long as the
 * tweens are being stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/tween/FrameStepper.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using tweentest::Step;

// GoogleTest builds a new fixture for each test, so no tween, value or event carries over from one
// test to the next.
class TweenTest : public ::testing::Test {
protected:
    // A linear float tween of `value` to `to` over `duration`.
    TweenHandle Move(float to, float duration) {
        // Tweens made here all read and write the one value field, so two of them running together
        // overwrite each other. Linear easing keeps the sums simple: 0.25 s of a 1 s move from 0
        // to 10 gives 2.5. A later SetEase on the returned handle replaces it.
        return tweens.To([this] { return value; }, [this](float v) { value = v; }, to, duration).SetEase(Ease::Linear);
    }

    engine::TweenManager tweens;
    float value = 0.0f;
    // Callbacks append to this, so a comparison checks their order as well as their number.
    std::vector<std::string> events;
};

TEST_F(TweenTest, MovesOverItsDurationAndEndsExactlyWithOneCompletion) {
    int completions = 0;
    auto tween = Move(10.0f, 1.0f).OnComplete([&] { ++completions; });
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Step(tweens, 0.5f);
    // An exact comparison: the last step has to write the target itself, not a sum that lands
    // close to it.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    // Auto-kill was not switched off, so finishing also ends the handle's life.
    EXPECT_FALSE(tween.IsActive());
    value = 3.0f;
    Step(tweens, 0.5f);
    EXPECT_EQ(value, 3.0f);  // a finished tween leaves the value alone
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenTheDelayEnds) {
    bool started = false;
    // The returned handle is dropped here; the manager keeps the tween running without it.
    Move(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { started = true; });
    Step(tweens, 0.25f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(started);
    value = 6.0f;  // moved by someone else during the delay
    // 0.25 s of this uses up the delay and 0.5 s is left for moving. Had the start been read at
    // creation, the result would be 5 and not 8.
    Step(tweens, 0.75f);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(value, 8.0f);  // half way from 6 to 10
}

TEST_F(TweenTest, RelativeMovesByTheAmountFromTheStartValue) {
    value = 4.0f;
    // Turns 3 into an offset, so the end is 4 + 3 = 7.
    Move(3.0f, 0.5f).SetRelative();
    Step(tweens, 0.5f);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, LoopTypesAndEndValues) {
    struct Case {
        LoopType type;
        int loops;
        float atOneAndAHalf;  // loops of 1 s from 0 to 10
        float end;
    };
    // At 1.5 s the second loop is half done: Restart is at 5 again, Yoyo is at 5 on its way back,
    // and Incremental, whose second loop starts at 10, is at 15. An even number of Yoyo loops ends
    // at the start and an odd number at the target; three Incremental loops end at 3 * 10 = 30.
    for (const Case& c : {Case{LoopType::Restart, 2, 5.0f, 10.0f}, Case{LoopType::Yoyo, 2, 5.0f, 0.0f},
                          Case{LoopType::Yoyo, 3, 5.0f, 10.0f}, Case{LoopType::Incremental, 3, 15.0f, 30.0f}}) {
        // Packs the type and the loop count into one number for the failure message; it stays
        // readable while the counts have one digit.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        value = 0.0f;
        int completions = 0;
        Move(10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // Still inside the first loop, where the loop types do not differ yet.
        Step(tweens, 0.75f);
        EXPECT_FLOAT_EQ(value, 7.5f);
        Step(tweens, 0.75f);
        EXPECT_FLOAT_EQ(value, c.atOneAndAHalf);
        EXPECT_EQ(completions, 0);
        // 1.5 s have passed, so this plays exactly the rest: 0.5 s for two loops, 1.5 s for three.
        Step(tweens, static_cast<float>(c.loops) - 1.5f);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEasingBackwards) {
    // Replaces the linear easing that Move set.
    Move(1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Step(tweens, 1.25f);
    // 0.25 s into the way back the progress is 1 - 0.25 = 0.75, and 0.75 squared is 0.5625. Easing
    // the return as a fresh move would give 1 - 0.0625 = 0.9375 instead.
    EXPECT_FLOAT_EQ(value, 0.5625f);  // InQuad(0.75): the way back retraces the way there
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilToldToAndThenEndTheirLoop) {
    int completions = 0;
    // A loop count of -1 means no end.
    auto tween = Move(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // 100 whole loops are an even number, so the next one runs forward from 0, and a quarter of it
    // gives 2.5.
    Step(tweens, 100.25f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(completions, 0);
    Step(tweens, 1.0f);  // now going back
    tween.Complete();
    EXPECT_EQ(value, 0.0f);  // the end of a backward loop
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillRunsNoCompletionButOnKillAndCompleteRunsBoth) {
    struct Case {
        bool complete;
        float value;
        std::vector<std::string> events;
    };
    // A plain kill at 0.5 s leaves the value at 5. Killing with completion jumps to 10 first and
    // runs the completion callback ahead of the kill callback.
    for (const Case& c : {Case{false, 5.0f, {"kill"}}, Case{true, 10.0f, {"complete", "kill"}}}) {
        value = 0.0f;
        events.clear();
        auto tween = Move(10.0f, 1.0f)
                         .OnComplete([&] { events.push_back("complete"); })
                         .OnKill([&] { events.push_back("kill"); });
        Step(tweens, 0.5f);
        tween.Kill(c.complete);
        EXPECT_FALSE(tween.IsActive());
        // Time that passes after the kill must neither move the value nor add events.
        Step(tweens, 1.0f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(events, c.events);
        tween.Kill();  // a dead handle is harmless
        tween.Complete();
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(TweenTest, CompleteBeforeStartingRunsStartAndJumpsToTheEnd) {
    auto tween = Move(10.0f, 1.0f)
                     .SetDelay(2.0f)
                     .OnStart([&] { events.push_back("start"); })
                     .OnComplete([&] { events.push_back("complete"); })
                     .OnKill([&] { events.push_back("kill"); });
    // No time has passed, so the tween is still in its 2 s delay. Completing it must still run the
    // start callback that it has not reached, then the completion, then the kill.
    tween.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, TagsAndTargetsFindOnlyTheirTweens) {
    // Both hold 0 and differ only in address, so a lookup that compared contents would wrongly
    // match the second one.
    const int owner = 0;
    const int other = 0;
    // The targeted tween gets its own variable, so its jump to the end can be seen apart from the
    // two tweens that share value.
    float b = 0.0f;
    auto tagged = Move(10.0f, 1.0f).SetTag(7);
    auto targeted = tweens.To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f).SetTarget(&owner);
    auto plain = Move(10.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(7));
    EXPECT_FALSE(tweens.IsTweening(8));
    EXPECT_TRUE(tweens.IsTweening(&owner));
    EXPECT_FALSE(tweens.IsTweening(&other));
    // "No tag" and "no target" match nothing, not every untagged tween.
    EXPECT_EQ(tweens.KillByTag(0), 0);
    EXPECT_EQ(tweens.KillByTarget(nullptr), 0);
    EXPECT_FALSE(tweens.IsTweening(0));

    EXPECT_EQ(tweens.KillByTag(7), 1);
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_FALSE(tweens.IsTweening(7));
    // The bulk calls return how many tweens they acted on. This one also writes the end value at
    // once, without a Step.
    EXPECT_EQ(tweens.CompleteByTarget(&owner), 1);
    EXPECT_EQ(b, 10.0f);
    EXPECT_FALSE(targeted.IsActive());
    EXPECT_TRUE(plain.IsActive());
    tweens.KillAll();
    EXPECT_FALSE(plain.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float real = 0.0f;
    Move(10.0f, 1.0f);
    tweens.To([&] { return real; }, [&](float v) { real = v; }, 10.0f, 1.0f).SetEase(Ease::Linear).SetRealTime();
    // The last argument scales game time. At 0 the ordinary tween gets no time while the real-time
    // one gets the full 0.5 s.
    Step(tweens, 0.5f, 0.0f);  // paused game
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 5.0f);
    // At half speed the ordinary tween gets 0.25 s and reaches 2.5; the real-time one gets its
    // second 0.5 s and ends.
    Step(tweens, 0.5f, 0.5f);  // slow motion
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(real, 10.0f);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    float b = 0.0f;
    auto other = tweens.To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f).OnComplete([&] {
        events.push_back("other complete");
    });
    // Declared before the tween whose completion callback assigns it, since that callback captures
    // it by reference.
    TweenHandle follower;
    // Lasts exactly one of the updates below, so its update and completion callbacks both run
    // within the first Update call.
    Move(1.0f, 0.25f).OnUpdate([&] { other.Kill(); }).OnComplete([&] {
        follower = Move(2.0f, 0.5f).OnComplete([&] { events.push_back("follower complete"); });
    });
    // Update is called directly so that this is a single frame, with the kill and the creation
    // both happening inside it.
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(other.IsActive());
    ASSERT_TRUE(follower.IsActive());
    // Made inside the Update: it has not moved yet and starts from where its creator left off.
    EXPECT_EQ(value, 1.0f);
    tweens.Update(0.25f, 0.25f);
    // The follower goes from 1 to 2 in 0.5 s, so half of that time gives 1.5.
    EXPECT_FLOAT_EQ(value, 1.5f);
    tweens.Update(0.25f, 0.25f);
    EXPECT_EQ(value, 2.0f);
    // The other tween was killed before its 1 s was up, so its completion must be missing here.
    EXPECT_EQ(events, std::vector<std::string>{"follower complete"});
}

TEST_F(TweenTest, ATweenMayKillItselfOrEverythingFromItsCallbacks) {
    int updates = 0;
    auto self = Move(10.0f, 1.0f);
    // Set in a second statement because the callback captures the handle, which has to exist
    // first.
    self.OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    // Ends every tween while the manager is in the middle of updating them, including the one
    // whose callback is running.
    auto killer = Move(10.0f, 1.0f).OnUpdate([&] { tweens.KillAll(); });
    auto victim = Move(10.0f, 1.0f);
    Step(tweens, 0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(killer.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KeptTweenRestartsFromItsOriginalStart) {
    int completions = 0;
    // Each loop adds 4, so two loops go from 0 to 8. Without auto-kill the finished tween stays in
    // the manager and its handle can restart it.
    auto tween = Move(4.0f, 0.5f).SetRelative().SetAutoKill(false).SetLoops(2, LoopType::Incremental).SetTag(3);
    tween.OnComplete([&] { ++completions; });
    Step(tweens, 1.0f);
    EXPECT_EQ(value, 8.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tweens.IsTweening(3));  // kept, but no longer tweening
    tween.Restart();
    // Restart writes the start value straight away, before the next Step.
    EXPECT_EQ(value, 0.0f);
    Step(tweens, 1.0f);
    EXPECT_EQ(value, 8.0f);  // not 16: the loop shifts were undone
    // The callback stays attached through the restart and runs once per full play.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, PauseHoldsTheValueUntilPlay) {
    auto tween = Move(10.0f, 1.0f);
    Step(tweens, 0.25f);
    tween.Pause();
    // Time spent paused is not made up later: after Play another 0.25 s gives 5, not the end
    // value.
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, VectorsColoursAndRotationsBlend) {
    glm::vec2 v2(0.0f);
    glm::vec4 colour(1, 1, 1, 1);
    // The constructor takes w first, so this is the identity rotation.
    glm::quat rotation(1, 0, 0, 0);
    tweens.To([&] { return v2; }, [&](const glm::vec2& v) { v2 = v; }, glm::vec2(2, 4), 1.0f).SetEase(Ease::Linear);
    // FromTo has no getter: the start is given, so the white that colour holds now plays no part.
    // Red and alpha both go from 1 to 0 and are at 0.5 half way.
    tweens.FromTo([&](const glm::vec4& c) { colour = c; }, glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 0), 1.0f)
        .SetEase(Ease::Linear);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    tweens.To([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, quarterTurn, 1.0f)
        .SetEase(Ease::Linear);
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(v2.y, 2.0f);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 45.0f, 1e-3f);  // slerp: constant angular speed
    EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-6f);
    Step(tweens, 0.5f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(rotation, quarterTurn), 1.0f, 1e-6f);
}

TEST_F(TweenTest, RelativeRotationTurnsInTheRotatedFrame) {
    glm::quat rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::quat roll = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    // No easing is set, which does not matter here because only the end is checked.
    tweens.To([&] { return rotation; }, [&](const glm::quat& q) { rotation = q; }, roll, 0.5f).SetRelative();
    Step(tweens, 0.5f);
    // With the roll on the right it turns about the z axis of the already rotated frame; roll *
    // start would turn about the fixed z axis.
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) * roll;
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(rotation, expected)), 1.0f, 1e-6f);
}

TEST_F(TweenTest, CustomCurvesShapeTheProgress) {
    // At half time the progress is 0.5 cubed, 0.125, which gives 1.25 of 10.
    Move(10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    float keyed = 0.0f;
    tweens.To([&] { return keyed; }, [&](float v) { keyed = v; }, 10.0f, 1.0f)
        .SetEase(engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // Lands on the curve's middle key, whose value of 1.5 gives 15 whatever the slopes are.
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(value, 1.25f);
    EXPECT_FLOAT_EQ(keyed, 15.0f);  // a curve may overshoot
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(keyed, 10.0f);
}

TEST_F(TweenTest, HandlesStaySafeAfterTheManagerDropsTheTween) {
    auto tween = Move(1.0f, 0.25f);
    // Twice the duration, so the tween has finished and been dropped before the handle is used
    // again.
    Step(tweens, 0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(tween.Duration(), 0.0f);
    // A call on a dead handle still returns a handle, so a chain like this can go on.
    tween.SetDelay(1.0f).SetLoops(3).Restart();  // all ignored
    Step(tweens, 0.5f);
    EXPECT_EQ(value, 1.0f);
    // A handle that never belonged to a tween takes the same calls.
    TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, FloatRoundingStillEndsOnTheLastFrame) {
    int completions = 0;
    Move(1.0f, 0.3f).OnComplete([&] { ++completions; });
    for (int i = 0; i < 3; ++i) {
        tweens.Update(0.1f, 0.1f);  // three 0.1f add up to a hair less than 0.3f
    }
    // The tween has to count as done on the third frame, without needing a fourth to use up a
    // rounding remainder.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
