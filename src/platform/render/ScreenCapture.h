#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Pixels read back from the frame buffer, top row first, 8-bit RGB.
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

class ScreenCapture {
public:
    enum class Buffer { Drawn, Presented };
    // Reads the window's picture: the one just drawn (before presenting) or the one on screen.
    static CapturedImage ReadFramebuffer(int width, int height, Buffer buffer = Buffer::Drawn);
    // GL reads the bottom row first; images want the top row first.
    static void FlipRows(CapturedImage& image);
    // PNG file; false with `error` naming the file when it cannot be written.
    static bool WritePng(const CapturedImage& image, const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
