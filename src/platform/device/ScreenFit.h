#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where the game's screen lies in the window. The game is laid out for one portrait shape, so a window
// of any other shape shows the largest rectangle of that shape, centred: bars at the sides of a
// landscape window, above and below a taller one. Window and screen pixels both count from the
// bottom-left corner.
struct ScreenFit {
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    glm::ivec2 window{0, 0};
    glm::ivec2 origin{0, 0};  // the screen's bottom-left corner in the window
    glm::ivec2 size{0, 0};    // the screen

    static ScreenFit For(int windowWidth, int windowHeight);

    // A window position on the screen, held to its edges (a finger on a bar steers from the edge).
    glm::vec2 ToScreen(const glm::vec2& windowPosition) const;
    glm::vec2 ToWindow(const glm::vec2& screenPosition) const;
};

}  // namespace engine
