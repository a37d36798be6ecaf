/*
 * Plays timelines built from tweens, pauses and callbacks and checks values and event order at
 * chosen times. Steps are added to a sequence before its first update; from then on the sequence,
 * not the manager, drives them. The manager is advanced in frames of 1/64 s where a test wants to
 * stop exactly on a step's end. Loops, killing, completing from inside a callback and nesting are
 * tried on top of that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/FrameStepper.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using tweentest::Step;

class SequenceTest : public ::testing::Test {
protected:
    // A linear tween of `target` to (or by, when relative) `to`.
    TweenHandle Move(float& target, float to, float duration) {
        return tweens.To([&target] { return target; }, [&target](float v) { target = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    auto Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    engine::TweenManager tweens;
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendedStepsRunOneAfterAnotherAndStartFromWhereTheyFindTheirValue) {
    auto sequence = tweens.Sequence()
                        .AppendInterval(0.25f)
                        .AppendCallback(Note("first"))
                        .Append(Move(a, 4.0f, 0.5f))
                        .AppendCallback(Note("second"))
                        .Append(Move(a, 2.0f, 0.5f).SetRelative())
                        .OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    Step(tweens, 0.25f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"first"});
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(a, 2.0f);
    a = 10.0f;  // the second step has not started: it will move by 2 from wherever the value is then
    Step(tweens, 0.5f);
    // The first move runs on to 0.75 s and overwrites the 10 with its end value 4. The second
    // starts from there and is half way through its 2 at 1.0 s.
    EXPECT_FLOAT_EQ(a, 5.0f);
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(a, 6.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, JoinRunsWithThePreviousStepAndInsertAtItsTime) {
    float c = 0.0f;
    tweens.Sequence()
        .Append(Move(a, 1.0f, 0.5f))
        .Join(Move(b, 1.0f, 1.0f))
        .Insert(0.75f, Move(c, 1.0f, 0.25f))
        .InsertCallback(0.5f, Note("half"));
    Step(tweens, 0.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"half"});
    Step(tweens, 0.5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, StepsInsideWaitForTheSequenceNotForTheManager) {
    auto inner = Move(b, 1.0f, 0.5f).SetTag(5);
    tweens.Sequence().AppendInterval(1.0f).Append(inner);
    Step(tweens, 0.5f);
    EXPECT_EQ(b, 0.0f);
    // Tags and commands reach the sequence, not the tweens it owns.
    EXPECT_FALSE(tweens.IsTweening(5));
    EXPECT_EQ(tweens.KillByTag(5), 0);
    inner.Kill();
    // Killing an owned step is ignored; it still plays from 1.0 to 1.5 s.
    EXPECT_TRUE(inner.IsActive());
    Step(tweens, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunTheirCallbacksEveryLoop) {
    a = 5.0f;
    auto sequence = tweens.Sequence()
                        .AppendCallback(Note("start"))
                        .Append(Move(a, 1.0f, 0.25f).SetRelative())
                        .AppendCallback(Note("end"))
                        .InsertCallback(0.125f, Note("middle"))
                        .SetLoops(3, LoopType::Restart);
    // Frames of 0.1 s: loop ends fall between frames.
    for (int i = 0; i < 4; ++i) {
        tweens.Update(0.1f, 0.1f);
    }
    // 0.4 s is 0.15 s into the second loop of 0.25 s, so 0.6 of the move from 5 to 6. The frame
    // that crossed the loop end had to run both "end" and the next "start".
    EXPECT_FLOAT_EQ(a, 5.6f);  // back at 5 for the second loop, not moving on from 6
    for (int i = 0; i < 4; ++i) {
        tweens.Update(0.1f, 0.1f);
    }
    EXPECT_EQ(a, 6.0f);
    // Callbacks run by their time in the sequence, so "middle" comes second though it was added
    // last.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle", "end", "start", "middle", "end", "start", "middle",
                                                "end"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoSequenceEndsAtItsStartAndPassesCallbacksBothWays) {
    tweens.Sequence()
        .Append(Move(a, 1.0f, 0.5f))
        .AppendCallback(Note("middle"))
        .Append(Move(b, 1.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo);
    // One pass takes 1 s, so this is 0.25 s into the way back, at position 0.75 s.
    Step(tweens, 1.25f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Step(tweens, 0.75f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "middle"}));
}

TEST_F(SequenceTest, IncrementalSequenceCarriesOn) {
    // Three loops of 0.5 s. The absolute move to 2 is shifted by 2 per loop just as the relative
    // one is by 1.
    tweens.Sequence().Append(Move(a, 1.0f, 0.25f).SetRelative()).Append(Move(b, 2.0f, 0.25f)).SetLoops(
        3, LoopType::Incremental);
    Step(tweens, 1.5f);
    EXPECT_EQ(a, 3.0f);
    EXPECT_EQ(b, 6.0f);
}

TEST_F(SequenceTest, KilledSequenceStopsWithoutCompletingAnythingCompletedOneRunsEverything) {
    struct Case {
        bool complete;
        std::vector<std::string> events;
        float a;
    };
    for (const Case& c : {Case{false, {"kill"}, 0.5f}, Case{true, {"step", "callback", "done", "kill"}, 1.0f}}) {
        a = 0.0f;
        events.clear();
        auto sequence = tweens.Sequence()
                            .Append(Move(a, 1.0f, 1.0f).OnComplete(Note("step")))
                            .AppendCallback(Note("callback"))
                            .OnComplete(Note("done"))
                            .OnKill(Note("kill"));
        Step(tweens, 0.5f);
        // Halfway through the move: a plain kill leaves a at 0.5, while completing first jumps to
        // the end and runs the callbacks in order before the kill.
        sequence.Kill(c.complete);
        Step(tweens, 1.0f);
        EXPECT_EQ(events, c.events);
        EXPECT_FLOAT_EQ(a, c.a);
    }
}

TEST_F(SequenceTest, CallbacksInsideMayKillOrCompleteTheSequence) {
    // Completing from a callback finishes the rest once; nothing runs twice.
    TweenHandle self;
    // Captured by reference because the handle is assigned only after the chain is built; the
    // callback first runs in Update, when it is set.
    self = tweens.Sequence()
               .AppendCallback([&] { self.Complete(); })
               .Append(Move(a, 1.0f, 1.0f))
               .AppendCallback(Note("end"))
               .OnComplete(Note("done"));
    tweens.Update(tweentest::kFrame, tweentest::kFrame);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"end", "done"}));

    events.clear();
    TweenHandle doomed;
    doomed = tweens.Sequence()
                 .AppendCallback([&] { doomed.Kill(); })
                 .AppendCallback(Note("after kill"))
                 .Append(Move(b, 1.0f, 1.0f));
    // The second callback sits at the same time 0 as the first, yet the kill stops it too.
    Step(tweens, 1.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, RefusesStepsThatCannotBeAdded) {
    auto started = Move(a, 1.0f, 1.0f);
    Step(tweens, 0.25f);
    auto owned = Move(b, 1.0f, 1.0f);
    auto first = tweens.Sequence().Append(owned);
    auto second = tweens.Sequence();
    // All three are refused: one is already playing, one belongs to another sequence and the last
    // is the sequence itself.
    second.Append(started).Append(owned).Append(second);
    EXPECT_EQ(second.Duration(), 0.0f);
    Step(tweens, 0.25f);
    first.AppendInterval(5.0f);  // already playing
    EXPECT_EQ(first.Duration(), 1.0f);
    EXPECT_TRUE(started.IsActive());  // still the manager's
}

TEST_F(SequenceTest, EndlessStepPlaysOnceInside) {
    auto sequence = tweens.Sequence().Append(Move(a, 1.0f, 0.5f).SetLoops(-1)).OnComplete(Note("done"));
    // An endless step would have no end to place the next one at, so it counts as a single 0.5 s
    // pass.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    Step(tweens, 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, NestedSequencesRewindWithTheirParent) {
    auto inner = tweens.Sequence().AppendCallback(Note("inner")).Append(Move(b, 1.0f, 0.25f).SetRelative());
    tweens.Sequence().Append(Move(a, 1.0f, 0.25f)).Append(inner).SetLoops(2, LoopType::Restart);
    Step(tweens, 1.0f);
    EXPECT_EQ(a, 1.0f);
    // The nested move is relative, so without the rewind between loops b would end at 2.
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "inner"}));
}

}  // namespace
