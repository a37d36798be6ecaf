/*
 * Opens a tiny hidden SDL window and makes an OpenGL context on it. Create first has PrepareVideo
 * start SDL video and set the context attributes, then makes the window and the context, as each
 * step needs the one before. The destructor undoes them in reverse.
 */
#include "platform/render/GlContext.h"

#include <SDL.h>

namespace engine {

GlContext::~GlContext() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        // Balances the SDL_InitSubSystem call in PrepareVideo, as SDL counts the starts of each
        // subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool GlContext::PrepareVideo(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
#ifdef __EMSCRIPTEN__
    // WebGL2: the browser's OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // SDL reads these attributes when the window and context are made, so they must be set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return true;
}

bool GlContext::Create(std::string& error) {
    if (!PrepareVideo(error)) {
        return false;
    }
    window_ = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) {
        error = std::string("cannot open a hidden window: ") + SDL_GetError();
        // With no window the destructor skips its own quit, so the video system is released here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        // window_ stays set, which leaves the window and the video system to the destructor.
        return false;
    }
    return true;
}

bool GlContext::IsCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

}  // namespace engine
