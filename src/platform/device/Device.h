#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/device/ScreenFit.h"

namespace engine {

enum class PlatformKind { Desktop, Android, iOS };

// One vibration pulse asked of the device: strength 0 light, 1 medium, 2 strong.
struct VibrationPulse {
    int strength = 0;
    double time = 0.0;  // unscaled engine time when it was asked for
};

// The device the game runs on: platform kind, package id, store links, vibration, window and screen size.
// Everything asked of it is recorded for the automation driver's state.
class Device {
public:
    static constexpr const char* kDefaultPackageIdentifier = "com.snowsweep.game";
    static constexpr int kDefaultScreenWidth = 540;
    static constexpr int kDefaultScreenHeight = 960;
    static constexpr std::size_t kKeptPulses = 64;   // snow cutting pulses often; older ones are only counted

    static PlatformKind Platform();
    static void SetPlatform(PlatformKind kind);
    static const char* PlatformName(PlatformKind kind);

    static const std::string& PackageIdentifier();
    static void SetPackageIdentifier(std::string identifier);

    // Hands the URL to the system's handler when a window is up (never through a shell); headless runs
    // only record it. False when it was not opened.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    // Strength is clamped to 0..2.
    static void Vibrate(int strength);
    static const std::deque<VibrationPulse>& Pulses();
    static std::int64_t PulseCount();

    // The game's screen: the part of the window it draws in and takes touches on (see ScreenFit).
    static int ScreenWidth();
    static int ScreenHeight();
    static const ScreenFit& Fit();
    // A size that is not positive (a minimised window) keeps the last one.
    static void SetWindowSize(int width, int height);

    static bool SupportsInstancing() { return true; }

    static nlohmann::json StateJson();
    // Back to the defaults with nothing recorded (tests).
    static void Reset();
};

}  // namespace engine
