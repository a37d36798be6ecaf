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
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    AutomationDriver Make(const std::string& script) {
        return AutomationDriver(CommandSource::FromText(script), [this](const std::string& line) {
            answers.push_back(nlohmann::json::parse(line));
        });
    }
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
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["frame"], 3);
    EXPECT_EQ(answers[1]["frame"], 33) << "half a second at 60 frames a second";
    EXPECT_EQ(answers[2]["frame"], 33);
    EXPECT_TRUE(driver.ended());
}

TEST_F(AutomationDriverTest, EveryBadLineGetsOneErrorAnswerAndTheNextLineStillRuns) {
    auto driver = Make("garbage\n\n{\"cmd\":7}\n{\"cmd\":\"nope\"}\n{\"cmd\":\"frames\"}\n"
                       "{\"cmd\":\"frames\",\"n\":-1}\n{\"cmd\":\"seconds\",\"s\":\"x\"}\n{\"cmd\":\"echo\"}\n");
    driver.RegisterCommand("echo", [](const nlohmann::json&) { return AutomationDriver::Answer{{"echo", 1}}; });
    RunFrames(driver, 10);
    ASSERT_EQ(answers.size(), 7u) << "a blank line is no command";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << i;
        EXPECT_TRUE(answers[i]["error"].is_string()) << i;
    }
    EXPECT_NE(answers[3]["error"].get<std::string>().find("missing field \"n\""), std::string::npos);
    EXPECT_EQ(answers[6], (nlohmann::json{{"ok", true}, {"echo", 1}}));
}

TEST_F(AutomationDriverTest, HandlerErrorsBecomeErrorAnswersAndQuitStopsReading) {
    auto driver = Make(R"({"cmd":"boom"})" "\n" R"({"cmd":"quit"})" "\n" R"({"cmd":"boom"})");
    driver.RegisterCommand("boom", [](const nlohmann::json&) -> AutomationDriver::Answer {
        throw engine::DriverError("no fuse");
    });
    RunFrames(driver, 10);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["error"], "command \"boom\": no fuse");
    EXPECT_EQ(answers[1]["ok"], true);
    EXPECT_TRUE(driver.quitRequested());
}

}  // namespace
