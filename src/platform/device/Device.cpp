/*
 * Keeps what the game knows about its device and what it has asked of it, all in one file-wide
 * state that the static methods read and change. OpenURL and Vibrate record each request,
 * SetWindowSize refits the screen to the window, and StateJson reports the whole state. No lock
 * guards it, so calls from several threads need their own ordering.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

// The initialisers are the defaults that Reset returns to, so a new field needs one here to be
// reset properly.
struct DeviceState {
    PlatformKind platform = PlatformKind::Desktop;
    std::string packageIdentifier = Device::kDefaultPackageIdentifier;
    std::vector<std::string> openedUrls;
    std::deque<VibrationPulse> pulses;
    std::int64_t pulseCount = 0;
    ScreenFit fit = ScreenFit::For(Device::kDefaultScreenWidth, Device::kDefaultScreenHeight);
};

DeviceState s;

// scheme ":" ..., with the scheme as RFC 3986 has it; anything else would reach the handler as a file
// name or an option.
bool HasScheme(const std::string& url) {
    const auto colon = url.find(':');
    // A missing colon is tested first, so an empty string is refused before its first character is
    // looked at. The cast matters because isalpha is undefined for negative char values.
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

PlatformKind Device::Platform() { return s.platform; }

void Device::SetPlatform(PlatformKind kind) { s.platform = kind; }

const std::string& Device::PackageIdentifier() { return s.packageIdentifier; }

void Device::SetPackageIdentifier(std::string identifier) { s.packageIdentifier = std::move(identifier); }

const std::vector<std::string>& Device::OpenedUrls() { return s.openedUrls; }

// Oldest first. The reference shows later changes too, and Reset empties the list behind it.
const std::deque<VibrationPulse>& Device::Pulses() { return s.pulses; }

std::int64_t Device::PulseCount() { return s.pulseCount; }

int Device::ScreenWidth() { return s.fit.size.x; }

int Device::ScreenHeight() { return s.fit.size.y; }

const ScreenFit& Device::Fit() { return s.fit; }

void Device::Reset() { s = DeviceState{}; }

const char* Device::PlatformName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Desktop: return "desktop";
        case PlatformKind::Android: return "android";
        case PlatformKind::iOS: return "ios";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "desktop";
}

bool Device::OpenURL(const std::string& url) {
    // Recorded before any check, so refused and failed URLs are listed as well.
    s.openedUrls.push_back(url);
    if (!HasScheme(url)) {
        Log::Warning("open URL: \"" + url + "\" has no scheme (such as https:); not opened");
        return false;
    }
    // Without SDL's video subsystem the request ends here, and the result is false although the
    // URL was acceptable.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Message("open URL: " + url + " (no window; recorded only)");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("open URL: \"" + url + "\" could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

void Device::Vibrate(int strength) {
    // A strength of 5 is stored as 2 and -1 as 0.
    s.pulses.push_back({std::clamp(strength, 0, 2), Time::unscaledTime()});
    ++s.pulseCount;
    // One pulse is added per call, so removing one is enough to hold the limit. After 70 calls the
    // list has the last 64 while the count says 70.
    if (s.pulses.size() > kKeptPulses) {
        s.pulses.pop_front();
    }
}

void Device::SetWindowSize(int width, int height) {
    if (width > 0 && height > 0) {
        s.fit = ScreenFit::For(width, height);
    }
}

nlohmann::json Device::StateJson() {
    auto pulses = nlohmann::json::array();
    for (const auto& pulse : s.pulses) {
        pulses.push_back({{"strength", pulse.strength}, {"time", pulse.time}});
    }
    return {
        {"platform", PlatformName(s.platform)},
        {"packageIdentifier", s.packageIdentifier},
        {"screen", {{"width", s.fit.size.x}, {"height", s.fit.size.y}}},
        {"window", {{"width", s.fit.window.x}, {"height", s.fit.window.y}}},
        {"screenOrigin", {s.fit.origin.x, s.fit.origin.y}},
        {"supportsInstancing", SupportsInstancing()},
        {"openedUrls", s.openedUrls},
        {"vibrations", pulses},
        {"vibrationCount", s.pulseCount},
    };
}

}  // namespace engine
