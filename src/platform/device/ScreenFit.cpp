/*
 * Works out the 9:16 screen rectangle inside a window and converts positions between the two. For
 * sets the origin and size that both conversions then rely on.
 */
#include "platform/device/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenFit ScreenFit::For(int windowWidth, int windowHeight) {
    ScreenFit fit;
    fit.window = {std::max(1, windowWidth), std::max(1, windowHeight)};
    // Whole pixels, and never wider than the window: the shape is kept to within a pixel.
    const long long wide = static_cast<long long>(fit.window.x) * kAspectHeight;
    const long long tall = static_cast<long long>(fit.window.y) * kAspectWidth;
    // Cross-multiplying compares the shapes without rounding. A 1920x1080 window gives 30720
    // against 9720, so the height is kept, the width is 9720 / 16 = 607.5, rounded to 608, and the
    // left bar is 656.
    if (wide > tall) {
        fit.size = {std::max(1, static_cast<int>(std::lround(static_cast<double>(tall) / kAspectHeight))), fit.window.y};
    } else {
        fit.size = {fit.window.x, std::max(1, static_cast<int>(std::lround(static_cast<double>(wide) / kAspectWidth)))};
    }
    fit.size = glm::min(fit.size, fit.window);
    // When the spare space is odd, the extra pixel goes to the right or the top.
    fit.origin = (fit.window - fit.size) / 2;
    return fit;
}

glm::vec2 ScreenFit::ToScreen(const glm::vec2& windowPosition) const {
    return glm::clamp(windowPosition - glm::vec2(origin), glm::vec2(0.0f), glm::vec2(size));
}

glm::vec2 ScreenFit::ToWindow(const glm::vec2& screenPosition) const { return screenPosition + glm::vec2(origin); }

}  // namespace engine
