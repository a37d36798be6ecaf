/*
 * Runs the automation driver on scripted JSON commands, one to a line, and checks the answers it
 * gives. Make builds a driver whose answers are parsed into a shared list, and RunFrames plays the
 * part of the game loop: it polls, and runs a frame only while a command is waiting. The tests
 * cover waits, bad lines, limits on waits, the types of fields, and quitting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/AutomationDriver.h"
#include "platform/time/Time.h"

namespace {

using engine::AutomationDriver;
using engine::CommandSource;
using engine::Time;

class AutomationDriverTest : public ::testing::Test {
protected:
    // The frame count and clock are static, so they are reset on both sides of a test; the
    // expected frame numbers count from 0.
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    AutomationDriver Make(const std::string& script) {
        return AutomationDriver(CommandSource::FromText(script), [this](const std::string& line) {
            answers.push_back(nlohmann::json::parse(line));
        });
    }
    // max limits polls, not frames: a poll that leaves nothing waiting uses up a turn but lets no
    // game time pass. AfterFrame comes once the frame has ended, so that a wait is judged by time
    // that really ran.
    void RunFrames(AutomationDriver& driver, int max) {
        for (int i = 0; i < max && !driver.ended() && !driver.quitRequested(); ++i) {
            driver.Poll(true);
            if (!driver.waiting()) {
                continue;
            }
            Time::BeginFrame(1.0f / 60.0f);
            Time::EndFrame();
            driver.AfterFrame();
        }
    }
    std::vector<nlohmann::json> answers;
};

TEST_F(AutomationDriverTest, FramesAndSecondsAnswerOnlyAfterTheGameRan) {
    auto driver = Make(R"({"cmd":"frames","n":3})" "\n" R"({"cmd":"seconds","s":0.5})" "\n" R"({"cmd":"frames","n":0})");
    RunFrames(driver, 100);
    // Frame numbers run on from one command to the next: 3, then 3 + 30 = 33. A wait of zero
    // frames is answered without running another.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["frame"], 3);
    EXPECT_EQ(answers[1]["frame"], 33) << "half a second at 60 frames a second";
    EXPECT_EQ(answers[2]["frame"], 33);
    EXPECT_TRUE(driver.ended());
}

TEST_F(AutomationDriverTest, EveryBadLineGetsOneErrorAnswerAndTheNextLineStillRuns) {
    // The last two bad lines once ended the game: a number past the double range, and bytes that are not
    // UTF-8 quoted back in the error.
    auto driver = Make("garbage\n\n{\"cmd\":7}\n{\"cmd\":\"nope\"}\n{\"cmd\":\"frames\"}\n"
                       "{\"cmd\":\"frames\",\"n\":-1}\n{\"cmd\":\"seconds\",\"s\":\"x\"}\n"
                       "{\"cmd\":\"seconds\",\"s\":1e999}\n\xff\xfe{\n{\"cmd\":\"echo\"}\n");
    // The command is registered before the first poll. It stands last in the script, so its answer
    // proves that the driver got past all eight bad lines.
    driver.RegisterCommand("echo", [](const nlohmann::json&) { return AutomationDriver::Answer{{"echo", 1}}; });
    RunFrames(driver, 10);
    ASSERT_EQ(answers.size(), 9u) << "a blank line is no command";
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << i;
        EXPECT_TRUE(answers[i]["error"].is_string()) << i;
    }
    // Answer 3 belongs to the frames command without n, because the blank line takes no index.
    EXPECT_NE(answers[3]["error"].get<std::string>().find("missing field \"n\""), std::string::npos);
    EXPECT_EQ(answers[8], (nlohmann::json{{"ok", true}, {"echo", 1}}));
}

// A wait of 10^12 frames once left the game running without ever reading the next line.
TEST_F(AutomationDriverTest, WaitsBeyondTheirBoundAreRefusedNamingIt) {
    auto driver = Make("{\"cmd\":\"frames\",\"n\":1000000000000}\n{\"cmd\":\"seconds\",\"s\":10000.5}\n"
                       "{\"cmd\":\"frames\",\"n\":1000001}\n{\"cmd\":\"seconds\",\"s\":1e300}\n");
    // Each refused wait is answered without any frame running, so ten turns are plenty for four
    // lines. 1000001 and 10000.5 lie just past their limits.
    RunFrames(driver, 10);
    ASSERT_EQ(answers.size(), 4u);
    for (const auto& answer : answers) {
        EXPECT_EQ(answer["ok"], false);
    }
    EXPECT_EQ(answers[0]["error"], "command \"frames\": \"n\" must be a number of frames from 0 to 1000000");
    EXPECT_EQ(answers[1]["error"], "command \"seconds\": \"s\" must be a number of seconds from 0 to 10000");
    EXPECT_TRUE(driver.ended()) << "every line was read";
}

// Casting a number the field's type cannot hold was undefined (a clock shift of 1e28 seconds).
TEST_F(AutomationDriverTest, FieldsTakeOnlyNumbersTheirTypeCanHold) {
    using nlohmann::json;
    // Gives the error's text, or an empty string if the read succeeds, so a value accepted by
    // mistake fails the comparison. An exception of another type is not caught here and fails the
    // test.
    const auto error = [](auto read) -> std::string {
        try {
            read();
        } catch (const engine::DriverError& e) {
            return e.what();
        }
        return "";
    };
    // JSON keeps signed, unsigned and floating numbers apart; a whole number of either kind is
    // accepted if it fits, also for a float field.
    EXPECT_EQ(AutomationDriver::Field<std::int64_t>(json{{"v", -5}}, "v"), -5);
    EXPECT_EQ(AutomationDriver::Field<int>(json{{"v", 7u}}, "v"), 7);
    EXPECT_EQ(AutomationDriver::Field<float>(json{{"v", 3}}, "v"), 3.0f);
    // 9.2e28 is stored as a floating number, so for an integer field the type is refused before
    // its size matters.
    EXPECT_EQ(error([] { AutomationDriver::Field<std::int64_t>(json{{"v", 9.2e28}}, "v"); }),
              "field \"v\" has the wrong type");
    EXPECT_EQ(error([] { AutomationDriver::Field<int>(json{{"v", 2.5}}, "v"); }), "field \"v\" has the wrong type");
    // 4294967296 is 2^32, which a plain cast to a 32-bit int would turn into 0. The next value,
    // 2^64 - 1, would become -1 as a signed 64-bit number.
    EXPECT_EQ(error([] { AutomationDriver::Field<int>(json{{"v", 4294967296}}, "v"); }), "field \"v\" is out of range");
    EXPECT_EQ(error([] { AutomationDriver::Field<std::int64_t>(json{{"v", 18446744073709551615u}}, "v"); }),
              "field \"v\" is out of range");
    EXPECT_EQ(error([] { AutomationDriver::Field<float>(json{{"v", 1e300}}, "v"); }), "field \"v\" is out of range");
    EXPECT_EQ(error([] { AutomationDriver::Field<double>(json{{"v", "1"}}, "v"); }), "field \"v\" has the wrong type");
}

TEST_F(AutomationDriverTest, HandlerErrorsBecomeErrorAnswersAndQuitStopsReading) {
    auto driver = Make(R"({"cmd":"boom"})" "\n" R"({"cmd":"quit"})" "\n" R"({"cmd":"boom"})");
    driver.RegisterCommand("boom", [](const nlohmann::json&) -> AutomationDriver::Answer {
        throw engine::DriverError("no fuse");
    });
    RunFrames(driver, 10);
    // The third line would have failed like the first, but it gets no answer because nothing is
    // read after quit.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["error"], "command \"boom\": no fuse");
    EXPECT_EQ(answers[1]["ok"], true);
    EXPECT_TRUE(driver.quitRequested());
}

}  // namespace
