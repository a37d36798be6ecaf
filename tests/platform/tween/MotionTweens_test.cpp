/*
 * Runs shakes, punches and jumps on a vector held by the fixture and checks the path it takes. The
 * tweens read and write that vector through the Get and Set callbacks, and Record advances the
 * manager frame by frame and returns the value after each. Random paths are made repeatable by
 * seeding before the tween is created. Two tests look at the offset lists of ShakePath and
 * PunchPath directly, without a manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/random/Random.h"
#include "platform/tween/FrameStepper.h"
#include "platform/tween/PunchPath.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenManager.h"

namespace {

using engine::Ease;
using engine::TweenHandle;
using tweentest::kFrame;

// Shakes, punches and jumps of one vector, recorded frame by frame.
class MotionTest : public ::testing::Test {
protected:
    engine::TweenManager::Vec3Getter Get() {
        return [this] { return value; };
    }
    engine::TweenManager::Vec3Setter Set() {
        return [this](const glm::vec3& v) { value = v; };
    }
    // Every frame up to and including the one that reaches `seconds`.
    std::vector<glm::vec3> Record(float seconds) {
        std::vector<glm::vec3> frames;
        // Rounded up, so 0.7 s, which is 44.8 frames, gives 45 and the tween has ended by the
        // last.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds / kFrame)); ++i) {
            tweens.Update(kFrame, kFrame);
            frames.push_back(value);
        }
        return frames;
    }
    // Resets both the value and the seed, since a path depends on the random numbers and is added
    // to the value the tween starts from.
    std::vector<glm::vec3> RecordShake(std::uint64_t seed) {
        value = start;
        engine::Random::Seed(seed);
        tweens.Shake(Get(), Set(), 0.5f, 1.0f, 20, 90.0f);
        return Record(0.5f);
    }

    engine::TweenManager tweens;
    // Declared before value, which is initialised from it.
    const glm::vec3 start{1.0f, 2.0f, 3.0f};
    glm::vec3 value = start;
};

TEST_F(MotionTest, ShakeStaysWithinItsStrengthLeavesStillAxesAloneAndEndsAtTheStart) {
    engine::Random::Seed(7);
    const glm::vec3 strength(0.5f, 2.0f, 0.0f);
    tweens.Shake(Get(), Set(), 0.7f, strength, 25, 90.0f);
    glm::vec3 reach(0.0f);
    for (const glm::vec3& v : Record(0.7f)) {
        reach = glm::max(reach, glm::abs(v - start));
        EXPECT_EQ(v.z, start.z);
    }
    EXPECT_LE(reach.x, strength.x + 1e-5f);
    EXPECT_LE(reach.y, strength.y + 1e-5f);
    EXPECT_GT(reach.x, strength.x * 0.3f);  // it did shake
    EXPECT_GT(reach.y, strength.y * 0.3f);
    EXPECT_EQ(value, start);
}

TEST_F(MotionTest, ShakeFadesOutOnlyWhenAsked) {
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut);
        engine::Random::Seed(3);
        value = start;
        tweens.Shake(Get(), Set(), 1.0f, 1.0f, 20, 90.0f, fadeOut).SetEase(Ease::Linear);
        const std::vector<glm::vec3> frames = Record(1.0f);
        float early = 0.0f;
        float late = 0.0f;
        // 16 of the 64 frames. The loop compares the widest offset at the front with the widest at
        // the back, counting down from the last frame.
        const std::size_t quarter = frames.size() / 4;
        for (std::size_t i = 0; i < quarter; ++i) {
            early = std::max(early, glm::length(frames[i] - start));
            late = std::max(late, glm::length(frames[frames.size() - 1 - i] - start));
        }
        // One check serves both cases: with the fade the late reach must be under half the early
        // one, without it must not be.
        EXPECT_EQ(late < early * 0.5f, fadeOut) << early << " " << late;
    }
}

TEST_F(MotionTest, SeededShakesRepeat) {
    EXPECT_EQ(RecordShake(11), RecordShake(11));
    EXPECT_NE(RecordShake(11), RecordShake(12));
}

TEST(ShakePath, RandomnessBoundsHowFarEachShakeTurnsFromTheReverseOfTheLast) {
    for (float randomness : {0.0f, 30.0f, 90.0f}) {
        SCOPED_TRACE(randomness);
        engine::Random::Seed(5);
        const auto offsets = engine::ShakePath::Build(1.0f, glm::vec3(1.0f), 40, randomness, false);
        ASSERT_EQ(offsets.size(), 42u);  // start, 40 shakes, back at rest
        EXPECT_EQ(offsets.front(), glm::vec3(0.0f));
        EXPECT_EQ(offsets.back(), glm::vec3(0.0f));
        float widest = 0.0f;
        // Starts at 2 because a turn needs two shakes and entry 0 is zero, which cannot be
        // normalised; stops before the closing zero for the same reason.
        for (std::size_t i = 2; i + 1 < offsets.size(); ++i) {
            // The clamp keeps rounding from pushing the dot product past 1, where acos gives NaN.
            const float turn = glm::degrees(std::acos(std::clamp(
                glm::dot(glm::normalize(-offsets[i - 1]), glm::normalize(offsets[i])), -1.0f, 1.0f)));
            widest = std::max(widest, turn);
        }
        EXPECT_LE(widest, randomness + 0.05f);
        EXPECT_GE(widest, randomness * 0.7f);
    }
}

TEST(PunchPath, GoesOutByThePunchAndSwingsBackByTheElasticity) {
    for (float elasticity : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        const glm::vec3 punch(0.0f, 2.0f, -1.0f);
        const auto offsets = engine::PunchPath::Build(punch, 1.0f, 4, elasticity);
        ASSERT_EQ(offsets.size(), 6u);  // rest, 4 swings, rest
        EXPECT_EQ(offsets[0], glm::vec3(0.0f));
        EXPECT_EQ(offsets[1], punch);
        // With 4 swings the size drops by a quarter each time: 1, 0.75, 0.5. Elasticity scales
        // only the swings backward, so 0 leaves entry 2 at rest.
        EXPECT_EQ(offsets[2], -punch * 0.75f * elasticity);
        EXPECT_EQ(offsets[3], punch * 0.5f);
        EXPECT_EQ(offsets[5], glm::vec3(0.0f));
    }
}

TEST_F(MotionTest, PunchStaysBetweenItsSwingsAndReturns) {
    const glm::vec3 punch(0.3f, 0.3f, 0.3f);
    // Auto kill is off so that the handle can restart a finished punch.
    auto pulse = tweens.Punch(Get(), Set(), punch, 0.5f, 10, 0.2f).SetAutoKill(false);
    for (int run = 0; run < 2; ++run) {
        for (const glm::vec3& v : Record(0.5f)) {
            EXPECT_LE(v.y, start.y + punch.y + 1e-5f);
            EXPECT_GE(v.y, start.y - 0.2f * punch.y - 1e-5f);
        }
        EXPECT_EQ(value, start);
        EXPECT_FALSE(pulse.IsPlaying());
        pulse.Restart();  // a kept pulse plays again from the same rest value
    }
}

TEST_F(MotionTest, JumpHopsAndLandsOnTheEnd) {
    value = glm::vec3(0.0f);
    tweens.Jump(Get(), Set(), glm::vec3(4.0f, 0.0f, 2.0f), 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    tweentest::Step(tweens, 0.25f);
    // Each of the two hops takes 0.5 s, so 0.25 s is the first one's top, with x and z a quarter
    // of the way.
    EXPECT_EQ(value, glm::vec3(1.0f, 1.0f, 0.5f));  // top of the first hop
    tweentest::Step(tweens, 0.25f);
    EXPECT_EQ(value, glm::vec3(2.0f, 0.0f, 1.0f));  // touching down between hops
    tweentest::Step(tweens, 0.25f);
    EXPECT_EQ(value, glm::vec3(3.0f, 1.0f, 1.5f));
    tweentest::Step(tweens, 0.25f);
    EXPECT_EQ(value, glm::vec3(4.0f, 0.0f, 2.0f));
}

TEST_F(MotionTest, JumpInPlaceWithABounceComesBackDown) {
    tweens.Jump(Get(), Set(), start, 0.5f, 1, 0.75f).SetEase(Ease::OutBounce);
    float top = 0.0f;
    for (const glm::vec3& v : Record(0.75f)) {
        top = std::max(top, v.y - start.y);
        EXPECT_EQ(v.x, start.x);
    }
    EXPECT_NEAR(top, 0.5f, 0.01f);
    EXPECT_EQ(value, start);
}

}  // namespace
