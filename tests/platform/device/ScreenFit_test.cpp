/*
 * Checks how ScreenFit places the game's 9:16 picture in a window of any size, and how it converts
 * positions between window and picture. For works out the origin and size, and ToScreen and
 * ToWindow then use them.
 */
#include "platform/device/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

using engine::ScreenFit;

TEST(ScreenFit, TheGamesShapeIsCentredInAnyWindowWithBarsWhereTheWindowIsWiderOrTaller) {
    struct Case {
        glm::ivec2 window, origin, size;
    };
    // For 1001x1000 the width is 1000 * 9 / 16 = 562.5, rounded to 563, and the left bar is (1001
    // - 563) / 2 = 219. For 360x800 the height is 360 * 16 / 9 = 640, leaving 80 above and below.
    for (const Case& c : {
             Case{{540, 960}, {0, 0}, {540, 960}},        // its own shape: no bars
             Case{{360, 640}, {0, 0}, {360, 640}},
             Case{{1280, 720}, {437, 0}, {405, 720}},     // landscape: bars at the sides
             Case{{2560, 1440}, {875, 0}, {810, 1440}},
             Case{{360, 800}, {0, 80}, {360, 640}},       // taller: bars above and below
             Case{{1001, 1000}, {219, 0}, {563, 1000}},   // rounded to whole pixels, odd bars
             Case{{1, 1}, {0, 0}, {1, 1}},                // never empty
             Case{{0, -5}, {0, 0}, {1, 1}},
         }) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        const ScreenFit fit = ScreenFit::For(c.window.x, c.window.y);
        EXPECT_EQ(fit.origin, c.origin);
        EXPECT_EQ(fit.size, c.size);
    }
}

TEST(ScreenFit, WindowPositionsMapOntoTheScreenAndBarsHoldToItsEdges) {
    const ScreenFit fit = ScreenFit::For(1280, 720);
    // The origin is (437, 0), so x becomes 640 - 437 = 203.
    EXPECT_EQ(fit.ToScreen({640.0f, 360.0f}), glm::vec2(203.0f, 360.0f));
    EXPECT_EQ(fit.ToWindow(fit.ToScreen({500.0f, 10.0f})), glm::vec2(500.0f, 10.0f));
    EXPECT_EQ(fit.ToScreen({10.0f, 700.0f}), glm::vec2(0.0f, 700.0f)) << "the left bar";
    // 1270 - 437 = 833 is held to the width 405, which is itself an allowed result, and -3 is held
    // to 0.
    EXPECT_EQ(fit.ToScreen({1270.0f, -3.0f}), glm::vec2(405.0f, 0.0f)) << "the right bar, below the window";
}

}  // namespace
