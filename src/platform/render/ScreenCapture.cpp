/*
 * Reads the window's picture through GL as tightly packed RGB, turns it upright and writes such
 * pictures as PNG files. ReadFramebuffer needs a current GL context; the other two work on memory
 * alone.
 */
#include "platform/render/ScreenCapture.h"

#include <algorithm>

#include "platform/render/GlApi.h"
#include <stb/stb_image_write.h>

namespace engine {

CapturedImage ScreenCapture::ReadFramebuffer(int width, int height, Buffer buffer) {
    CapturedImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    // GL pads rows to 4 bytes by default: a 5 pixel row of 15 bytes would take 16 and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(buffer == Buffer::Presented ? GL_FRONT : GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
    FlipRows(image);
    return image;
}

void ScreenCapture::FlipRows(CapturedImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    // Stops halfway, or the rows would be swapped back; with 5 rows the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) {
        auto a = image.rgb.begin() + static_cast<std::ptrdiff_t>(y * stride);
        auto b = image.rgb.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - y) * stride);
        std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(stride), b);
    }
}

bool ScreenCapture::WritePng(const CapturedImage& image, const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        // A failure here is not reported by itself; the write below then fails and names the file.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3)) {
        error = "cannot write PNG " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
