/*
 * Checks the state that Device keeps for the whole process: platform and screen settings, recorded
 * vibration pulses and requested URLs. Values are set through its static functions and read back
 * through getters or the JSON state. Pulses take their time from engine::Time, so the tests drive
 * that clock too.
 */
#include "platform/device/Device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "platform/time/Time.h"

namespace {

using engine::Device;

class DeviceTest : public testing::Test {
protected:
    // Device and Time are static, so without these resets a test would see pulses, URLs or sizes
    // left by the one before it.
    void SetUp() override {
        Device::Reset();
        engine::Time::Reset();
    }
    void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, DefaultsAndSettingsShowInTheState) {
    EXPECT_EQ(Device::Platform(), engine::PlatformKind::Desktop);
    EXPECT_EQ(Device::PackageIdentifier(), "com.snowsweep.game");
    EXPECT_EQ(Device::ScreenWidth(), 540);
    EXPECT_EQ(Device::ScreenHeight(), 960);
    EXPECT_TRUE(Device::SupportsInstancing());

    Device::SetPlatform(engine::PlatformKind::Android);
    Device::SetPackageIdentifier("org.example.sweep");
    Device::SetWindowSize(1280, 720);
    Device::SetWindowSize(0, 0);  // a minimised window keeps the last size
    // The game keeps the 9:16 shape of 540x960: 720 * 9 / 16 = 405 pixels wide. The bars share
    // 1280 - 405 = 875 pixels, and half of that, rounded down, is the origin 437.
    EXPECT_EQ(Device::ScreenWidth(), 405) << "the game's part of the window";
    EXPECT_EQ(Device::ScreenHeight(), 720);
    const auto state = Device::StateJson();
    EXPECT_EQ(state["platform"], "android");
    EXPECT_EQ(state["packageIdentifier"], "org.example.sweep");
    EXPECT_EQ(state["screen"], nlohmann::json({{"width", 405}, {"height", 720}}));
    EXPECT_EQ(state["window"], nlohmann::json({{"width", 1280}, {"height", 720}}));
    EXPECT_EQ(state["screenOrigin"], nlohmann::json({437, 0}));
}

TEST_F(DeviceTest, PulsesAreRecordedWithTimeClampedAndTheOldestDropped) {
    Device::Vibrate(1);
    engine::Time::BeginFrame(0.5f);
    // Strengths are held to 0..2, so 7 is recorded as 2 and -1 as 0.
    Device::Vibrate(7);
    Device::Vibrate(-1);
    ASSERT_EQ(Device::Pulses().size(), 3u);
    EXPECT_EQ(Device::Pulses()[0].strength, 1);
    EXPECT_EQ(Device::Pulses()[0].time, 0.0);
    EXPECT_EQ(Device::Pulses()[1].strength, 2);
    EXPECT_EQ(Device::Pulses()[1].time, 0.5);
    EXPECT_EQ(Device::Pulses()[2].strength, 0);

    // As many pulses as the list holds push out the three above. The list stays at its limit while
    // the count goes on rising.
    for (std::size_t i = 0; i < Device::kKeptPulses; ++i) {
        Device::Vibrate(0);
    }
    EXPECT_EQ(Device::Pulses().size(), Device::kKeptPulses);
    EXPECT_EQ(Device::PulseCount(), static_cast<std::int64_t>(Device::kKeptPulses + 3));
    EXPECT_EQ(Device::StateJson()["vibrationCount"], Device::kKeptPulses + 3);
}

TEST_F(DeviceTest, UrlsAreRecordedAndOnlyOpenedWithAWindowAndAScheme) {
    LogCapture log;
    // No window in unit tests: recorded, not handed to the system.
    EXPECT_FALSE(Device::OpenURL("market://details?id=com.snowsweep.game"));
    EXPECT_TRUE(log.Warnings().empty());
    // Neither of these has a scheme, so each brings a warning. They are still recorded, in the
    // order of the calls.
    EXPECT_FALSE(Device::OpenURL("--help"));
    EXPECT_FALSE(Device::OpenURL("/etc/passwd"));
    EXPECT_EQ(log.Warnings().size(), 2u);
    EXPECT_THAT(Device::OpenedUrls(),
                testing::ElementsAre("market://details?id=com.snowsweep.game", "--help", "/etc/passwd"));
}

}  // namespace
