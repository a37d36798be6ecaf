#pragma once
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

// The desktop window with its OpenGL 3.3 core context. Feeds keys, mouse and touches to Input.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // False with `error` set when SDL or OpenGL cannot give us a window.
    bool Open(const std::string& title, int width, int height, bool fullscreen, std::string& error);
    // Returns false once the player closed the window.
    bool PollEvents();
    void Clear(const glm::vec4& color);
    // Asks for a new size; the game sees whatever size the system gave.
    void Resize(int width, int height);
    void Present();

    int width() const { return width_; }
    int height() const { return height_; }
    bool isOpen() const { return window_ != nullptr; }

private:
    void HandleResize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool mouseDown_ = false;
};

}  // namespace engine
