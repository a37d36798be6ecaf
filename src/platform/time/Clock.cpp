/*
 * Reads either the system clock or a simulated one driven by engine time, then adds a separate
 * shift for device and server.
 */
#include "platform/time/Clock.h"

#include <chrono>

#include "platform/time/Time.h"

namespace engine {
namespace {

std::int64_t SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::DeviceNow() {
    // The cast drops fractions: start 1000, 12.7 seconds elapsed and shift 60 give 1072.
    std::int64_t base = s.simulated ? s.start + static_cast<std::int64_t>(Time::realtimeSinceStartup()) : SystemSeconds();
    return base + s.deviceShift;
}

std::int64_t Clock::ServerNow() {
    std::int64_t base = s.simulated ? s.start + static_cast<std::int64_t>(Time::realtimeSinceStartup()) : SystemSeconds();
    return base + s.serverShift;
}

void Clock::UseSimulated(std::int64_t startSeconds) {
    s.simulated = true;
    s.start = startSeconds;
}

void Clock::UseSystem() { s.simulated = false; }

// Also clears both shifts, unlike UseSystem.
void Clock::Reset() { s = ClockState{}; }

}  // namespace engine
