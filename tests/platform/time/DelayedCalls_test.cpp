/*
 * Drives a DelayedCalls object by hand and logs which callbacks ran, in what order. Each Update
 * passes game time and real time separately, and a call counts against one of them as chosen when
 * it is scheduled. Run feeds frames of 1/64 s, which add up exactly in binary, so the tests can
 * name the frame a call falls due on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/DelayedCalls.h"

namespace {

using engine::DelayedCalls;

class DelayedCallsTest : public ::testing::Test {
protected:
    DelayedCalls::Callback Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    // Frames of 1/64 s real time; game time runs at `timeScale`.
    void Run(int frames, float timeScale = 1.0f) {
        for (int i = 0; i < frames; ++i) {
            calls.Update(kFrame * timeScale, kFrame);
        }
    }

    static constexpr float kFrame = 1.0f / 64.0f;
    DelayedCalls calls;
    std::vector<std::string> events;
};

TEST_F(DelayedCallsTest, RunsOnceOnTheFrameItFallsDue) {
    const auto id = calls.Schedule(0.25f, Note("due"));
    // 0.25 s is 16 such frames, so 15 leave the call one frame short.
    Run(15);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(calls.IsPending(id));
    Run(1);
    EXPECT_EQ(events, std::vector<std::string>{"due"});
    Run(30);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(calls.IsPending(id));
    EXPECT_FALSE(calls.Cancel(id));
}

TEST_F(DelayedCallsTest, GameTimeFollowsTheTimeScaleRealTimeDoesNot) {
    calls.Schedule(0.25f, Note("game"));
    calls.Schedule(0.25f, Note("real"), true);
    Run(16, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"real"});
    // At half speed 16 frames add only 0.125 s of game time, so the call needs 32 to reach 0.25 s.
    Run(16, 0.5f);
    EXPECT_EQ(events.size(), 1u);
    Run(16, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"real", "game"}));
}

TEST_F(DelayedCallsTest, DueCallsRunInTheOrderTheyFellDueTiesAsScheduled) {
    calls.Schedule(0.5f, Note("late"));
    calls.Schedule(0.1f, Note("early"));
    calls.Schedule(0.1f, Note("early too"));
    calls.Schedule(0.0f, Note("now"));
    calls.Update(1.0f, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"now", "early", "early too", "late"}));
}

TEST_F(DelayedCallsTest, ZeroDelayRunsAtTheNextUpdateEvenFromInsideOne) {
    calls.Schedule(0.0f, [&] {
        events.push_back("first");
        // Held back to the next update; otherwise a callback that reschedules itself with no delay
        // would never let the update end.
        calls.Schedule(0.0f, Note("second"));
    });
    calls.Update(0.0f, 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"first"});
    calls.Update(0.0f, 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DelayedCallsTest, CancelByIdTargetOrTag) {
    // Only its address is used, to mark which call belongs to it.
    const int owner = 0;
    const auto byId = calls.Schedule(0.1f, Note("id"));
    calls.Schedule(0.1f, Note("target"), false, &owner);
    calls.Schedule(0.1f, Note("tag"), true, nullptr, 421);
    calls.Schedule(0.1f, Note("kept"));
    EXPECT_TRUE(calls.Cancel(byId));
    EXPECT_EQ(calls.CancelByTarget(&owner), 1);
    EXPECT_EQ(calls.CancelByTag(421), 1);
    // "No tag" and "no target" are not a match for every untagged call.
    EXPECT_EQ(calls.CancelByTag(0), 0);
    EXPECT_EQ(calls.CancelByTarget(nullptr), 0);
    Run(10);
    EXPECT_EQ(events, std::vector<std::string>{"kept"});
}

TEST_F(DelayedCallsTest, ACallCancelledByAnEarlierOneInTheSameUpdateDoesNotRun) {
    // Captured by reference, because the id exists only once the victim is scheduled, and that
    // must come after the canceller for the canceller to run first at the same due time.
    DelayedCalls::CallId victim = 0;
    calls.Schedule(0.1f, [&] {
        events.push_back("canceller");
        calls.Cancel(victim);
        calls.CancelAll();
    });
    victim = calls.Schedule(0.1f, Note("victim"));
    calls.Schedule(0.2f, Note("later"));
    calls.Update(0.5f, 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"canceller"});
    EXPECT_EQ(calls.PendingCount(), 0);
}

TEST_F(DelayedCallsTest, FloatRoundingDoesNotCostAFrame) {
    calls.Schedule(0.3f, Note("due"));
    for (int i = 0; i < 3; ++i) {
        calls.Update(0.1f, 0.1f);  // three 0.1f add up to a hair less than 0.3f
    }
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(DelayedCallsTest, RefusesAnEmptyCallback) {
    // 0 is the id that stands for no call.
    EXPECT_EQ(calls.Schedule(1.0f, nullptr), 0u);
    EXPECT_EQ(calls.PendingCount(), 0);
}

}  // namespace
