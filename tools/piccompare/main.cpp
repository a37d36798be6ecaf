// Compares two pictures of the same size pixel by pixel:
//   piccompare A.png B.png [--area LEFT TOP RIGHT BOTTOM] [--diff OUT.png]
// --area limits the comparison to a rectangle given in percent of the picture (the snow field, not the
// menus and the car, whose animations move from run to run).
// Prints the mean difference per channel (0 to 255), the share of pixels where some channel differs by more
// than 16 and by more than 48, and the same share once every pixel may match its best neighbour in the
// other picture ("within 1 px": an outline that moved by a pixel is not a change of shading). With --diff
// it writes the per-pixel largest difference, brightened 4 times.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // The largest channel difference between pixel (x, y) here and pixel (u, v) of `other`.
    int Difference(int x, int y, const Picture& other, int u, int v) const {
        const unsigned char* a = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        const unsigned char* b = &other.rgb[(static_cast<std::size_t>(v) * width + u) * 3];
        return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
    }
    // The smallest such difference over the 3 x 3 pixels of `other` around (x, y).
    int NearestDifference(int x, int y, const Picture& other) const {
        int best = 255;
        for (int v = std::max(0, y - 1); v <= std::min(height - 1, y + 1); ++v) {
            for (int u = std::max(0, x - 1); u <= std::min(width - 1, x + 1); ++u) {
                best = std::min(best, Difference(x, y, other, u, v));
            }
        }
        return best;
    }

    bool Load(const char* path) {
        unsigned char* data = stbi_load(path, &width, &height, nullptr, 3);
        if (!data) {
            std::fprintf(stderr, "piccompare: cannot read %s: %s\n", path, stbi_failure_reason());
            return false;
        }
        rgb.assign(data, data + static_cast<std::size_t>(width) * height * 3);
        stbi_image_free(data);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const char* diffPath = nullptr;
    int area[4] = {0, 0, 100, 100};
    bool usable = argc >= 3;
    for (int i = 3; usable && i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--diff" && i + 1 < argc) {
            diffPath = argv[++i];
        } else if (option == "--area" && i + 4 < argc) {
            for (int& edge : area) {
                edge = std::clamp(std::atoi(argv[++i]), 0, 100);
            }
            usable = area[0] < area[2] && area[1] < area[3];
        } else {
            usable = false;
        }
    }
    if (!usable) {
        std::fprintf(stderr, "usage: piccompare A.png B.png [--area LEFT TOP RIGHT BOTTOM] [--diff OUT.png]\n");
        return 2;
    }
    Picture a, b;
    if (!a.Load(argv[1]) || !b.Load(argv[2])) {
        return 1;
    }
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "piccompare: %s is %dx%d, %s is %dx%d\n", argv[1], a.width, a.height, argv[2], b.width,
                     b.height);
        return 1;
    }
    const int x0 = a.width * area[0] / 100, y0 = a.height * area[1] / 100;
    const int x1 = a.width * area[2] / 100, y1 = a.height * area[3] / 100;
    const std::size_t pixels = static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(y1 - y0);
    std::vector<unsigned char> diff(static_cast<std::size_t>(a.width) * a.height, 0);
    double sum = 0.0;
    std::size_t over16 = 0, over48 = 0, shifted16 = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t p = static_cast<std::size_t>(y) * a.width + x;
            int largest = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(a.rgb[p * 3 + c] - b.rgb[p * 3 + c]);
                sum += d;
                largest = std::max(largest, d);
            }
            over16 += largest > 16 ? 1 : 0;
            over48 += largest > 48 ? 1 : 0;
            shifted16 += std::max(a.NearestDifference(x, y, b), b.NearestDifference(x, y, a)) > 16 ? 1 : 0;
            diff[p] = static_cast<unsigned char>(std::min(255, largest * 4));
        }
    }
    const auto share = [&](std::size_t n) { return static_cast<double>(n) / static_cast<double>(pixels); };
    std::printf("mean %.3f  over16 %.4f  over48 %.4f  over16 within 1 px %.4f\n",
                sum / (3.0 * static_cast<double>(pixels)), share(over16), share(over48), share(shifted16));
    if (diffPath && !stbi_write_png(diffPath, a.width, a.height, 1, diff.data(), a.width)) {
        std::fprintf(stderr, "piccompare: cannot write %s\n", diffPath);
        return 1;
    }
    return 0;
}
