#include "platform/render/ScreenCapture.h"

#include <cstring>

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

namespace engine {

CapturedImage ScreenCapture::ReadFramebuffer(int width, int height) {
    CapturedImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
    // OpenGL reads bottom row first; image files want the top row first.
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = image.rgb.data() + y * stride;
        std::uint8_t* b = image.rgb.data() + (height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    return image;
}

bool ScreenCapture::WritePng(const CapturedImage& image, const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3)) {
        error = "cannot write PNG " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
