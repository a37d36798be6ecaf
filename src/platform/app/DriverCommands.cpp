/*
 * Implements the engine's automation commands as handlers that take the parsed JSON command and
 * return the fields of its answer. A handler reads and checks its fields first, throwing
 * DriverError for a bad one, and then acts on input, ads, clocks, the window or the state
 * registry. Because the checks come before the action, a refused command leaves the game as it
 * was. Register binds the handlers to a driver, which adds "ok" and turns the exceptions into
 * error answers.
 */
#include "platform/app/DriverCommands.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "platform/ads/AdService.h"
#include "platform/app/Application.h"
#include "platform/app/AutomationDriver.h"
#include "platform/app/StateRegistry.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

using Answer = AutomationDriver::Answer;
using nlohmann::json;

constexpr int kMaxWindowSide = 16384;

// The key event is queued for the input system rather than applied here, so the answer says that
// it was accepted, not that the game has reacted to it.
Answer KeyCommand(const json& command) {
    const auto name = AutomationDriver::Field<std::string>(command, "key");
    const auto state = AutomationDriver::Field<std::string>(command, "state");
    const auto key = KeyFromName(name);
    if (!key) {
        throw DriverError("unknown key \"" + name + "\"");
    }
    if (state != "down" && state != "up") {
        throw DriverError("\"state\" is \"down\" or \"up\", not \"" + state + "\"");
    }
    Input::QueueKey(*key, state == "down");
    return Answer::object();
}

Answer TouchCommand(const json& command) {
    // A script that uses one finger can leave the field out and gets finger 0. A "finger" that is
    // present but not an integer is still refused.
    const auto finger = command.contains("finger") ? AutomationDriver::Field<int>(command, "finger") : 0;
    const auto x = AutomationDriver::Field<float>(command, "x");
    const auto y = AutomationDriver::Field<float>(command, "y");
    const auto phase = AutomationDriver::Field<std::string>(command, "phase");
    if (!std::isfinite(x) || !std::isfinite(y)) {
        throw DriverError("\"x\" and \"y\" must be finite");
    }
    TouchPhase p;
    if (phase == "down") {
        p = TouchPhase::Began;
    } else if (phase == "move") {
        p = TouchPhase::Moved;
    } else if (phase == "up") {
        p = TouchPhase::Ended;
    } else {
        throw DriverError("\"phase\" is \"down\", \"move\" or \"up\", not \"" + phase + "\"");
    }
    // The point is converted with the screen fit in force when the command runs, so a touch sent
    // after a window command uses the new fit.
    Input::QueueTouch(finger, Device::Fit().ToScreen({x, y}), p);
    return Answer::object();
}

// Sets how rewarded ads are to be answered from here on. The three words must match exactly,
// including case, and anything else is refused before the ad service is touched.
Answer AdsAnswer(const json& command) {
    const auto rewarded = AutomationDriver::Field<std::string>(command, "rewarded");
    if (rewarded == "watched") {
        Ads().SetRewardedAnswer(RewardedAnswer::Watched);
    } else if (rewarded == "skipped") {
        Ads().SetRewardedAnswer(RewardedAnswer::Skipped);
    } else if (rewarded == "unavailable") {
        Ads().SetRewardedAnswer(RewardedAnswer::Unavailable);
    } else {
        throw DriverError("\"rewarded\" is \"watched\", \"skipped\" or \"unavailable\", not \"" + rewarded + "\"");
    }
    return Answer::object();
}

Answer ShiftClocks(const json& command) {
    if (!command.contains("device") && !command.contains("server")) {
        throw DriverError("give \"device\" and/or \"server\" seconds");
    }
    // Both are read before either moves, so a bad second field changes nothing.
    const auto device = command.contains("device") ? AutomationDriver::Field<std::int64_t>(command, "device") : 0;
    // A clock that is not named gets a shift of 0, so one field alone is enough.
    const auto server = command.contains("server") ? AutomationDriver::Field<std::int64_t>(command, "server") : 0;
    if (device < 0 || server < 0) {
        throw DriverError("clocks only move forward");
    }
    // Compares with what is left of the limit instead of adding to the shift, since a sum with a
    // field near the int64 maximum would overflow. With 10 seconds left, 10 passes and 11 is
    // refused.
    if (device > Clock::kMaxSeconds - Clock::DeviceShift() || server > Clock::kMaxSeconds - Clock::ServerShift()) {
        throw DriverError("a clock moves at most " + std::to_string(Clock::kMaxSeconds) + " seconds in all");
    }
    Clock::ShiftDevice(device);
    Clock::ShiftServer(server);
    // The ad service is told of the server shift separately, so the two must be given the same
    // number of seconds to stay in step.
    if (server > 0) {
        Ads().ShiftServerTime(server);
    }
    return {{"device", Clock::DeviceNow()}, {"server", Clock::ServerNow()}};
}

Answer Config(const json& command) {
    // The contains test has to stay in front: command is const, and using [] on a const json
    // object with an absent key is undefined.
    if (!command.contains("values") || !command["values"].is_object()) {
        throw DriverError("\"values\" must be a JSON object");
    }
    Ads().SetConfigurationValues(command["values"]);
    return {{"version", Ads().Configuration().version}};
}

// Answers after the next frame, which is captured between drawing and presenting.
Answer Screenshot(const json& command, Application& app, AutomationDriver& driver) {
    const auto path = AutomationDriver::Field<std::string>(command, "path");
    // Checked before the request is made, so a headless run is not left with a capture pending
    // that no drawn frame would serve.
    if (!app.window()) {
        throw DriverError("screenshots need window mode (the game runs headless)");
    }
    app.RequestCapture(path);
    // The callback runs in the driver's AfterFrame, so app must still exist then. If the capture
    // failed, TakeCaptureResult throws DriverError there and the driver writes it as this
    // command's error.
    driver.AnswerAfterNextFrame([&app] { return Answer(app.TakeCaptureResult()); });
    // This object never reaches the client, because Execute sees the driver waiting and drops it.
    return Answer::object();
}

// The optional "fields" list names the top-level fields to build; fields the game has no part for now are
// left out, as in the whole answer.
StateRegistry::Wanted WantedFields(const json& command) {
    if (!command.contains("fields")) {
        // No value stands for the whole state, which differs from an empty list: that gives an
        // empty set of names.
        return std::nullopt;
    }
    const json& fields = command["fields"];
    if (!fields.is_array() || !std::all_of(fields.begin(), fields.end(), [](const json& f) { return f.is_string(); })) {
        throw DriverError("\"fields\" must be a list of field names");
    }
    return std::set<std::string>(fields.begin(), fields.end());
}

Answer State(const json& command) {
    const auto wanted = WantedFields(command);
    // The values are functions so that a field nobody asked for is not computed. The scene is
    // empty text while no scene is active.
    const std::pair<const char*, std::function<json()>> clockFields[] = {
        {"scene", [] { return Scenes().ActiveScene() ? Scenes().ActiveScene()->name() : ""; }},
        {"frame", [] { return Time::frameCount(); }},
        {"time", [] { return Time::time(); }},
        {"unscaledTime", [] { return Time::unscaledTime(); }},
        {"timeScale", [] { return Time::timeScale(); }},
        {"fixedDeltaTime", [] { return Time::fixedDeltaTime(); }},
        {"targetFrameRate", [] { return Time::targetFrameRate(); }},
    };
    Answer state = Answer::object();
    for (const auto& [field, value] : clockFields) {
        if (StateRegistry::IsWanted(wanted, field)) {
            state[field] = value();
        }
    }
    // Merged last, so a registered part that uses one of the names above replaces the value set
    // here.
    state.update(StateRegistry::Collect(wanted));
    return state;
}

Answer ResizeWindow(const json& command, Application& app) {
    const auto width = AutomationDriver::Field<int>(command, "width");
    const auto height = AutomationDriver::Field<int>(command, "height");
    if (width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide) {
        throw DriverError("\"width\" and \"height\" are 1.." + std::to_string(kMaxWindowSide) + " pixels");
    }
    app.ResizeWindow(width, height);
    // Read after the resize, so the answer reports the fit that the new size led to and a script
    // can place its touches by it.
    const ScreenFit& fit = Device::Fit();
    return {{"window", {fit.window.x, fit.window.y}}, {"screen", {fit.origin.x, fit.origin.y, fit.size.x, fit.size.y}}};
}

}  // namespace

// The screenshot and window handlers keep references, so app and driver must outlive their use.
// Names are unique within a driver: registering one again replaces the earlier handler, which
// makes the order of these calls matter if two share a name.
void DriverCommands::Register(AutomationDriver& driver, Application& app) {
    driver.RegisterCommand("key", KeyCommand);
    driver.RegisterCommand("touch", TouchCommand);
    driver.RegisterCommand("ads", AdsAnswer);
    driver.RegisterCommand("clock", ShiftClocks);
    driver.RegisterCommand("config", Config);
    UiSystem::RegisterDriverCommands(driver);
    driver.RegisterCommand("screenshot", [&app, &driver](const json& c) { return Screenshot(c, app, driver); });
    driver.RegisterCommand("window", [&app](const json& c) { return ResizeWindow(c, app); });
    driver.RegisterCommand("state", State);
}

}  // namespace engine
