#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/app/Application.h"
#include "platform/app/CommandSource.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

CommandSource* driverInput = nullptr;

void StepFrame(void* app) {
    if (!static_cast<Application*>(app)->Step()) {
        emscripten_cancel_main_loop();
        Log::Message("the game ended");
        EM_ASM(if (Module.onGameEnded) Module.onGameEnded(););
    }
}

// A hidden tab stops the frames and the sound; both come back when it shows again.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) {
        emscripten_pause_main_loop();
        EM_ASM(for (var id in AL.contexts) AL.contexts[id].audioCtx.suspend(););
    } else {
        EM_ASM(for (var id in AL.contexts) AL.contexts[id].audioCtx.resume(););
        emscripten_resume_main_loop();
    }
    return EM_TRUE;
}

}  // namespace

void WebPage::RunMainLoop(Application& app) {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    // Frame rate 0: the browser's animation frames pace the game.
    emscripten_set_main_loop_arg(StepFrame, &app, 0, EM_FALSE);
}

std::unique_ptr<CommandSource> WebPage::DriverInput() {
    auto source = CommandSource::Open();
    driverInput = source.get();
    return source;
}

void WebPage::SendAnswer(const std::string& line) {
    EM_ASM({ if (Module.onDriverAnswer) Module.onDriverAnswer(UTF8ToString($0)); }, line.c_str());
}

}  // namespace engine

// The page's script queues one driver command line (JSON) for the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void snowsweep_command(const char* line) {
    if (engine::driverInput) {
        engine::driverInput->Push(line);
    }
}
