#pragma once
#include <cstdint>

namespace engine {

struct ClockState {
    bool simulated = false;
    std::int64_t start = 0;
    std::int64_t deviceShift = 0;
    std::int64_t serverShift = 0;
};

// The device's wall clock and the server's clock, both shiftable so tests and the
// automation driver can move them forward. In headless mode the device clock runs
// with simulated time: its start reading plus the engine's unscaled time.
class Clock {
public:
    // Readings and moves past this many seconds (some 31,700 years) are refused where they come in
    // (the remote configuration, the automation driver), so that sums of them cannot overflow.
    static constexpr std::int64_t kMaxSeconds = 1'000'000'000'000;

    // Whole seconds since 1970-01-01 00:00 UTC on the device.
    static std::int64_t DeviceNow();
    // Whole seconds since 1970-01-01 00:00 UTC as the server would say.
    static std::int64_t ServerNow();

    static void ShiftDevice(std::int64_t seconds) { s.deviceShift += seconds; }
    static void ShiftServer(std::int64_t seconds) { s.serverShift += seconds; }
    static std::int64_t DeviceShift() { return s.deviceShift; }
    static std::int64_t ServerShift() { return s.serverShift; }

    // Simulated: the clock follows engine time from a fixed start; else the system clock.
    static void UseSimulated(std::int64_t startSeconds);
    static void UseSystem();
    static void Reset();

private:
    static inline ClockState s{};
};

}  // namespace engine
