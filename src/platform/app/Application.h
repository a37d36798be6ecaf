#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/AutomationDriver.h"
#include "platform/app/Engine.h"
#include "platform/app/Options.h"
#include "platform/app/Window.h"

namespace engine {

// The program: sets up the services from the command line, then runs frames in a window
// or headless until the player, the driver or a frame limit ends it.
class Application {
public:
    explicit Application(Options options);
    ~Application();

    // The scene the program starts in, and what runs when the application loads.
    void SetFirstScene(std::string name) { firstScene_ = std::move(name); }
    void AddLoadHook(std::function<void()> hook) { loadHooks_.push_back(std::move(hook)); }
    // Game systems register driver commands through this before Run.
    void AddDriverSetup(std::function<void(AutomationDriver&)> setup) { driverSetups_.push_back(std::move(setup)); }
    // Every command, the engine's and the game's, on `driver`; for drivers fed in-process (fuzzing).
    void RegisterDriverCommands(AutomationDriver& driver);

    // Returns the process exit code.
    int Run();
    // In-process use (benchmarks, tests): set up and load the first scene, then step frames.
    bool Start(std::string& error);
    // One frame; false once the program should end.
    bool Step();
    void Quit() { quit_ = true; }
    // Writes the next drawn frame as PNG (window mode); the result comes with TakeCaptureResult.
    void RequestCapture(std::string path) { captureRequest_ = std::move(path); }
    // {"path", "width", "height"} of the last capture; throws DriverError when it failed.
    nlohmann::json TakeCaptureResult();

    const Options& options() const { return options_; }
    bool headless() const { return options_.headless; }
    Engine& engine() { return engine_; }
    Window* window() { return window_.get(); }
    // The window's new size at once (headless: the size the game is told of).
    void ResizeWindow(int width, int height);

    static Application* Current() { return current_; }

    static constexpr int kDefaultWindowFrameRate = 60;

private:
    bool SetUp(std::string& error);
    void SetUpServices();
    void SetUpDriver();
    void RegisterState();
    bool FrameLimitReached() const;
    float NextDeltaTime();
    void Draw();
    void CaptureIfRequested();

    Options options_;
    Engine engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<AutomationDriver> driver_;
    std::string firstScene_;
    std::vector<std::function<void()>> loadHooks_;
    std::vector<std::function<void(AutomationDriver&)>> driverSetups_;
    std::uint64_t lastCounter_ = 0;
    std::optional<std::string> captureRequest_;
    std::string captureError_;
    nlohmann::json captureResult_;
    bool quit_ = false;
    static inline Application* current_ = nullptr;
};

}  // namespace engine
