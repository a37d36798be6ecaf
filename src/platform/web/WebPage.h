#pragma once
#include <memory>
#include <string>

namespace engine {

class Application;
class CommandSource;

// The game as a web page (built with emscripten only). The browser owns the loop: it calls one
// Application::Step per animation frame. The page's script reaches the automation driver through
// Module.snowsweepCommand(line), and hears each answer line through Module.onDriverAnswer(line).
class WebPage {
public:
    // Hands the frames to the browser and returns at once; the application must outlive the page.
    static void RunMainLoop(Application& app);

    // The driver's input: lines the page sends, for as long as the page lives.
    static std::unique_ptr<CommandSource> DriverInput();
    static void SendAnswer(const std::string& line);
};

}  // namespace engine
