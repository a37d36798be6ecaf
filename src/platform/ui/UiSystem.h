#pragma once

namespace engine {

class AutomationDriver;
class Engine;
class EventSystem;
class Renderer;

// Puts the UI into the program: the event system runs after input is read each frame, the root
// canvases draw as a screen overlay above everything else, the state dump gains "ui" and the driver
// gains "click".
class UiSystem {
public:
    static constexpr int kOverlayOrder = 1000;

    static void Install(Engine& engine, Renderer* renderer);
    static void Uninstall();
    static void RegisterDriverCommands(AutomationDriver& driver);
};

}  // namespace engine
