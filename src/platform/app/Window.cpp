/*
 * Opens an SDL window with an OpenGL context and turns SDL events into queued key and touch input.
 * Open has to succeed before events are polled or anything is drawn. Sizes are kept in drawable
 * pixels and passed on to Device, and pointer positions are scaled to those pixels before
 * Device::Fit maps them to the screen. Mouse and fingers share one touch queue under different
 * ids.
 */
#include "platform/app/Window.h"

#include <SDL.h>
#include "platform/render/GlApi.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/GlContext.h"

namespace engine {
namespace {

KeyCode FromSdl(SDL_Keycode key) {
    // SDL's letter and digit codes are consecutive, so an offset is enough as long as KeyCode
    // keeps the same order: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        default: return KeyCode::None;
    }
}

}  // namespace

Window::~Window() {
    // The context goes before the window it was created for, and the video subsystem is left last.
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::Open(const std::string& title, int width, int height, bool fullscreen, std::string& error) {
    if (!GlContext::PrepareVideo(error)) {
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    // On this failure the window already made stays in window_, and the destructor destroys it.
    if (!context_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    // Ties Present to the display's refresh. It acts on the current context, which creating one
    // has just set.
    SDL_GL_SetSwapInterval(1);
    // Reads the real drawable size, which can differ from the size asked for on a high-density or
    // fullscreen display.
    HandleResize();
    Log::Message(std::string("window ") + std::to_string(width_) + "x" + std::to_string(height_) + ", OpenGL " +
                 reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void Window::HandleResize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Device::SetWindowSize(width_, height_);
}

bool Window::PollEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                // SDL sends this for resizes by the user and by the program alike.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    HandleResize();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key is queued once: the system's auto-repeat presses are dropped.
                if (!e.key.repeat) {
                    if (KeyCode key = FromSdl(e.key.keysym.sym); key != KeyCode::None) {
                        Input::QueueKey(key, e.type == SDL_KEYDOWN);
                    }
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                // Moving the mouse with no button held is not a touch, so it is dropped.
                if (e.type == SDL_MOUSEMOTION && !mouseDown_) {
                    break;
                }
                if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) && e.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                // SDL also makes mouse events out of touches; letting them through would queue the
                // same press twice.
                if (e.type != SDL_MOUSEMOTION && e.button.which == SDL_TOUCH_MOUSEID) {
                    break;  // real touches arrive as finger events
                }
                // The event's own position: the pointer may have moved on since it was queued.
                const bool motion = e.type == SDL_MOUSEMOTION;
                const int x = motion ? e.motion.x : e.button.x;
                const int y = motion ? e.motion.y : e.button.y;
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                // Mouse positions are in window units from the top left, while the result is in
                // drawable pixels from the bottom left. With a 540x960 window and a 1080x1920
                // drawable, (100, 200) becomes (200, 1520) before the fit is applied.
                const glm::vec2 pos = Device::Fit().ToScreen(
                    {x * static_cast<float>(width_) / ww, height_ - y * static_cast<float>(height_) / wh});
                const TouchPhase phase = e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began
                                         : e.type == SDL_MOUSEBUTTONUP ? TouchPhase::Ended
                                                                       : TouchPhase::Moved;
                mouseDown_ = e.type != SDL_MOUSEBUTTONUP;
                Input::QueueTouch(0, pos, phase);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Finger positions run from 0 to 1 across the window, so they scale by the
                // drawable size directly; y is flipped as for the mouse.
                const glm::vec2 pos = Device::Fit().ToScreen({e.tfinger.x * width_, (1.0f - e.tfinger.y) * height_});
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                // Id 0 belongs to the mouse, so fingers start at 1: finger 2345 is queued as 346.
                Input::QueueTouch(static_cast<int>(e.tfinger.fingerId % 1000) + 1, pos, phase);
                break;
            }
            default: break;
        }
    }
    // A quit does not end the loop early, so the events queued behind it are still handled.
    return open;
}

void Window::Clear(const glm::vec4& color) {
    // The viewport is set again each time, so a resize since the last frame takes effect here.
    glViewport(0, 0, width_, height_);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // Updates the size at once instead of waiting for the resize event to be polled.
    HandleResize();
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
