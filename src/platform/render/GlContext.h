#pragma once
#include <string>

struct SDL_Window;

namespace engine {

// An OpenGL 3.3 core context of its own, on a hidden window: for drawing off-screen without the game's
// window (render tests, benchmarks, capture tools).
class GlContext {
public:
    GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    // False with `error` when there is no display or no GL 3.3 core.
    // The context is current on this thread once made.
    bool Create(std::string& error);

    // Whether any GL context is current on this thread: GL objects are only deleted while one is.
    static bool IsCurrent();

    // Starts SDL video and asks for what every context of ours needs (GL 3.3 core, 24-bit depth);
    // false with `error` when there is no video.
    static bool PrepareVideo(std::string& error);

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
