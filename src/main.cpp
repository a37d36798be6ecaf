#include <cstdio>
#include <string>
#include <vector>

#include "core/GameScenes.h"
#include "core/VessaApp.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/Texture.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::Options::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "snowsweep: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(engine::Options::Usage().c_str(), stdout);
        return 0;
    }
    VessaApp::SetApplicationKey(options->appKey);
    if (options->headless) {
        // Nothing is seen or heard in this process: pictures and sounds are checked but not decoded. (Set
        // for the whole process, as the loaded ones are kept: a program that also opens a window decodes.)
        engine::AudioClipLibrary::SetLoadsSamples(false);
        engine::Texture::SetDecodesImages(false);
    }
#ifdef __EMSCRIPTEN__
    // The browser runs the frames after main returns: the application lives as long as the page.
    auto& app = *new engine::Application(*options);
#else
    engine::Application app(*options);
#endif
    GameScenes::Register(app);
    return app.Run();
}
