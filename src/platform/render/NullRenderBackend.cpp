/*
 * Refuses every pixel read-back with an explanatory error, leaving the image untouched.
 */
#include "platform/render/NullRenderBackend.h"

namespace engine {

bool NullRenderBackend::ReadPixels(const RenderTarget& target, CapturedImage& image, std::string& error) {
    error = "no pixels to read back: headless mode draws nothing";
    return false;
}

}  // namespace engine
