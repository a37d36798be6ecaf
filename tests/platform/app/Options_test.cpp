/*
 * Feeds argument lists to Options::Parse and checks what comes back. Parse gives a result that
 * tests false when the arguments are refused, and it then describes the refusal in the error
 * string passed by reference. One test covers accepted values up to the ends of their ranges, one
 * the refusals and their wording, and one the DevelopmentTools answer worked out from the parsed
 * options.
 */
#include <gtest/gtest.h>

#include "platform/app/Options.h"

namespace {

using engine::Options;

TEST(Options, ParsesEveryKindOfOption) {
    std::string error;
    auto o = Options::Parse({"--headless", "--dt", "0.01", "--frames", "5", "--seconds", "2.5", "--seed", "42",
                             "--window", "300x600", "--data-dir", "/tmp/d", "--script", "s.jsonl"},
                            error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_FLOAT_EQ(o->dt, 0.01f);
    EXPECT_EQ(o->frames, 5);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->windowWidth, 300);
    EXPECT_EQ(o->windowHeight, 600);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->script, "s.jsonl");
    // Whole-number options also take exponent notation: 1e12 becomes 1,000,000,000,000 frames. The
    // seed limit 9007199254740991 is 2^53 - 1, so a seed that passes through a double keeps its
    // exact value. Zero seconds is allowed, unlike a --dt of 0, which the next test expects to be
    // refused.
    o = Options::Parse({"--frames", "1e12", "--seconds", "0", "--seed", "9007199254740991"}, error);
    ASSERT_TRUE(o) << error << ": the ends of the ranges";
    EXPECT_EQ(o->frames, 1'000'000'000'000);
    EXPECT_EQ(o->seed, 9007199254740991u);
}

TEST(Options, RejectsBadArgumentsNamingThem) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const auto& c : {Case{{"--nope"}, "unknown option \"--nope\""}, Case{{"--dt"}, "option --dt needs a value"},
                          Case{{"--dt", "0"}, "bad value \"0\" for --dt"},
                          Case{{"--window", "10by10"}, "bad value \"10by10\" for --window"},
                          Case{{"--frames", "-3"}, "bad value \"-3\" for --frames"},
                          // Past the integer types these once became: 1e300 frames quit after one frame.
                          Case{{"--frames", "1e300"}, "bad value \"1e300\" for --frames: expected a whole number from 0 to 1000000000000"},
                          Case{{"--frames", "2.5"}, "bad value \"2.5\" for --frames"},
                          Case{{"--frames", "inf"}, "bad value \"inf\" for --frames"},
                          Case{{"--seconds", "nan"}, "bad value \"nan\" for --seconds: expected a number from 0 to"},
                          Case{{"--seconds", "1e13"}, "bad value \"1e13\" for --seconds"},
                          Case{{"--seed", "1e20"}, "bad value \"1e20\" for --seed: expected a whole number from 0 to 9007199254740991"},
                          Case{{"--seed", "-1"}, "bad value \"-1\" for --seed"}}) {
        std::string error;
        EXPECT_FALSE(Options::Parse(c.args, error)) << c.message;
        // Only the start of the error is compared, so a case may leave out the tail, as the
        // --seconds case does with its upper limit. An error shorter than the expected text simply
        // compares unequal.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message);
    }
}

TEST(Options, DevelopmentToolsAreOnlyForDevHeadlessAndDrivenRuns) {
    struct Case {
        std::vector<std::string> args;
        bool on;
    };
    // Ordinary play options such as --fullscreen and --seed must leave the tools off, and each of
    // the four others must turn them on by itself.
    for (const auto& c : {Case{{}, false}, Case{{"--fullscreen", "--seed", "3"}, false}, Case{{"--dev"}, true},
                          Case{{"--headless"}, true}, Case{{"--drive"}, true}, Case{{"--script", "s.jsonl"}, true}}) {
        std::string error;
        auto o = Options::Parse(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->DevelopmentTools(), c.on) << testing::PrintToString(c.args);
    }
}

}  // namespace
