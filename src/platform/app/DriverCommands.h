#pragma once

namespace engine {

class Application;
class AutomationDriver;

// The engine's own automation commands: key, touch, ads, clock, config, screenshot, state.
class DriverCommands {
public:
    static void Register(AutomationDriver& driver, Application& app);
};

}  // namespace engine
