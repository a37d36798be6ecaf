/*
 * Sends single commands through a real driver and checks both the answer and the state left
 * behind. Run makes a new driver for each command, while the clocks, the state registry and the
 * device are static, so effects carry over from one call to the next within a test. The tests
 * cover moving the clocks, asking for parts of the state, and resizing the window.
 */
#include "platform/app/DriverCommands.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/app/AutomationDriver.h"
#include "platform/app/StateRegistry.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "support/GameDataTest.h"

namespace {

using engine::AutomationDriver;
using engine::Clock;

class DriverCommandsTest : public GameDataTest {
protected:
    nlohmann::json Run(const nlohmann::json& command) {
        // Stays null if the command gives no answer within the single poll, so commands that wait
        // for frames cannot be tested this way.
        nlohmann::json answer;
        AutomationDriver driver(engine::CommandSource::FromText(command.dump()),
                                [&answer](const std::string& line) { answer = nlohmann::json::parse(line); });
        engine::DriverCommands::Register(driver, app);
        driver.Poll(false);
        return answer;
    }

    engine::Application app{engine::Options{}};
};

TEST_F(DriverCommandsTest, ClocksMoveForwardOnlyAndNeverPastTheirRange) {
    // The command takes the seconds to move by and answers with the new readings. This move stays
    // in force for the rest of the test.
    const auto answer = Run({{"cmd", "clock"}, {"device", 3600}, {"server", 60}});
    EXPECT_EQ(answer, (nlohmann::json{{"ok", true}, {"device", kStart + 3600}, {"server", kStart + 60}}));

    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // In the third command the device value is valid and only the server value is not, so both
    // must be checked before either clock moves. The server clock is already shifted by 60, so
    // moving it by kMaxSeconds - 59 would make the shift one second too large, while kMaxSeconds -
    // 60 at the end reaches the limit exactly.
    const std::vector<nlohmann::json> refused = {
        {{"cmd", "clock"}},
        {{"cmd", "clock"}, {"device", -1}},
        {{"cmd", "clock"}, {"device", 5}, {"server", "soon"}},
        {{"cmd", "clock"}, {"device", most}},  // once overflowed the device clock's reading
        {{"cmd", "clock"}, {"server", Clock::kMaxSeconds - 59}},
    };
    for (const auto& command : refused) {
        SCOPED_TRACE(command.dump());
        EXPECT_EQ(Run(command)["ok"], false);
        EXPECT_EQ(Clock::DeviceNow(), kStart + 3600) << "a refused move moves neither clock";
        EXPECT_EQ(Clock::ServerNow(), kStart + 60);
    }
    EXPECT_EQ(Run({{"cmd", "clock"}, {"server", Clock::kMaxSeconds - 60}})["ok"], true) << "up to the range";
}

TEST_F(DriverCommandsTest, StateBuildsOnlyTheFieldsAskedFor) {
    int built = 0;
    engine::StateRegistry::Add("costly", [&built] { return ++built; });
    engine::StateRegistry::Add("cheap", [] { return "here"; });

    const auto whole = Run({{"cmd", "state"}});
    EXPECT_TRUE(whole.contains("scene") && whole.contains("frame") && whole.contains("cheap"));
    EXPECT_EQ(whole["costly"], 1);

    // A name that nobody registered is left out of the answer without an error. The frame is 0
    // because no frame has run.
    const auto some = Run({{"cmd", "state"}, {"fields", {"cheap", "frame", "notAPart"}}});
    EXPECT_EQ(some, (nlohmann::json{{"ok", true}, {"frame", 0}, {"cheap", "here"}}));
    EXPECT_EQ(built, 1) << "a field not asked for is not built";
    // An empty list asks for nothing, unlike a missing one, which asks for everything.
    EXPECT_EQ(Run({{"cmd", "state"}, {"fields", nlohmann::json::array()}}), (nlohmann::json{{"ok", true}}));

    // In turn a plain string, a list holding a number, and an object: only a list made up of
    // strings is accepted.
    for (const nlohmann::json& fields : {nlohmann::json("car"), nlohmann::json({"car", 3}), nlohmann::json({{"car", 1}})}) {
        SCOPED_TRACE(fields.dump());
        const auto refused = Run({{"cmd", "state"}, {"fields", fields}});
        EXPECT_EQ(refused["ok"], false);
        EXPECT_NE(refused["error"].get<std::string>().find("fields"), std::string::npos);
    }
    // The registry outlives the test and the costly entry refers to the local built, so it has to
    // go before the test returns.
    engine::StateRegistry::Remove("costly");
    engine::StateRegistry::Remove("cheap");
}

TEST_F(DriverCommandsTest, TheWindowTakesANewSizeAndTellsWhereTheScreenLiesInIt) {
    const auto answer = Run({{"cmd", "window"}, {"width", 1280}, {"height", 720}});
    EXPECT_EQ(answer["window"], nlohmann::json({1280, 720})) << answer;
    // The screen is given as x, y, width and height. It keeps a 9:16 shape, so 720 high gives 405
    // wide, and it is centred: (1280 - 405) / 2 = 437.5, rounded down.
    EXPECT_EQ(answer["screen"], nlohmann::json({437, 0, 405, 720}));
    EXPECT_EQ(engine::Device::ScreenWidth(), 405);
    for (const nlohmann::json& refused : {
             nlohmann::json{{"cmd", "window"}, {"width", 0}, {"height", 720}},
             nlohmann::json{{"cmd", "window"}, {"width", 1280}, {"height", 20000}},
             nlohmann::json{{"cmd", "window"}, {"width", 1280.5}, {"height", 720}},
             nlohmann::json{{"cmd", "window"}, {"width", 1280}},
         }) {
        EXPECT_EQ(Run(refused)["ok"], false) << refused;
    }
    EXPECT_EQ(engine::Device::ScreenWidth(), 405) << "a refused size changes nothing";
    // The size is static state, so it is put back for the tests that follow.
    engine::Device::Reset();
}

}  // namespace
