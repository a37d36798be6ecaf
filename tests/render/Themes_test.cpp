#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "core/PrefabTypes.h"
#include "persistence/PersistentData.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/resources/Paths.h"
#include "snow/VisualsContent.h"
#include "snow/VisualsController.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;
using Rgb = std::array<int, 3>;

// A screenshot; rows counted from the top as in the file.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        unsigned char* data = stbi_load(file.string().c_str(), &width_, &height_, nullptr, 3);
        if (data) {
            pixels_.assign(data, data + static_cast<std::size_t>(width_) * height_ * 3);
            stbi_image_free(data);
        }
    }
    bool ok() const { return !pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb At(int x, int y) const {
        const unsigned char* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // The share of pixels in [x0, x1) x [y0, y1) that pass `test`.
    double Share(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& test) const {
        int hits = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                hits += test(At(x, y)) ? 1 : 0;
            }
        }
        return static_cast<double>(hits) / ((x1 - x0) * (y1 - y0));
    }
    // The colour most pixels of the area have.
    Rgb Commonest(int x0, int y0, int x1, int y1) const {
        std::map<Rgb, int> counts;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                ++counts[At(x, y)];
            }
        }
        return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> pixels_;
};

// The sunlit top of a snow tuft (the road markings under the snow are a shade darker).
bool SnowWhite(const Rgb& c) { return c[0] >= 250 && c[1] >= 250 && c[2] >= 250; }

// The ice patch that marks the hole in the snow: cyan, whichever of its two materials the level drew.
bool Ice(const Rgb& c) { return c[2] >= 245 && c[1] >= 205 && c[0] <= 205 && c[1] - c[0] >= 40; }

// The game in its window at a level, driven by a script of JSON lines; {{shot}} in a line becomes the
// path of the next screenshot.
class Themes : public ::testing::Test {
protected:
    std::vector<Picture> Play(int level, const std::vector<std::string>& script) {
        const std::filesystem::path run = data.Path() / ("level" + std::to_string(level));
        std::filesystem::create_directories(run);
        {
            engine::SqlitePreferenceStore store(run / engine::SqlitePreferenceStore::kFileName);
            store.SetInt(PersistentData::DATA_LEVEL_NUMBER, level);
        }
        std::ofstream lines(run / "script.jsonl");
        std::vector<std::filesystem::path> shots;
        for (std::string line : script) {
            const auto at = line.find("{{shot}}");
            if (at != std::string::npos) {
                shots.push_back(run / ("shot" + std::to_string(shots.size()) + ".png"));
                line.replace(at, 8, shots.back().string());
            }
            lines << line << "\n";
        }
        lines << R"({"cmd":"quit"})"
              << "\n";
        lines.close();
        std::string log;
        EXPECT_EQ(
            GameProcess::RunToExit({"--script", (run / "script.jsonl").string(), "--data-dir", run.string()}, &log), 0)
            << log;
        std::vector<Picture> pictures;
        for (const auto& shot : shots) {
            pictures.emplace_back(shot);
            EXPECT_TRUE(pictures.back().ok()) << "no screenshot at " << shot << "\n" << log;
        }
        return pictures;
    }

    // The authored tint of a level, with every remote tint enabled (the default).
    static glm::vec4 TintOfLevel(int level) {
        PrefabTypes::Register();
        VisualsController visuals;
        EXPECT_TRUE(VisualsContent::Load(engine::Paths::ContentDir(), visuals));
        return visuals.groundTintColors.at(static_cast<std::size_t>(level) % visuals.groundTintColors.size());
    }

    // The bare ground at the car's right, between the start line and the near edge, while it waits.
    static Rgb GroundAtTheStart(const Picture& picture) {
        const int w = picture.width(), h = picture.height();
        return picture.Commonest(w * 62 / 100, h * 49 / 100, w * 95 / 100, h * 58 / 100);
    }

    ScratchFolder data;
};

TEST_F(Themes, TheGroundShowsTheTintOfTheLevel) {
    const int levels[] = {0, 3};
    std::vector<Rgb> ground;
    for (int level : levels) {
        const auto pictures =
            Play(level, {R"({"cmd":"seconds","s":1.5})", R"({"cmd":"screenshot","path":"{{shot}}"})"});
        ASSERT_EQ(pictures.size(), 1u);
        ASSERT_TRUE(pictures[0].ok());
        ground.push_back(GroundAtTheStart(pictures[0]));
    }
    // The light is the same on both, so each channel keeps the ratio of the two tints.
    const glm::vec4 a = TintOfLevel(levels[0]);
    const glm::vec4 b = TintOfLevel(levels[1]);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        ASSERT_GT(ground[1][c], 0);
        EXPECT_NEAR(static_cast<double>(ground[0][c]) / ground[1][c], a[c] / b[c], 0.04 * a[c] / b[c]);
        EXPECT_LT(ground[0][c], 250) << "lit but not washed out";
    }
}

TEST_F(Themes, SnowLiesOnTheGrassAreaButNotInTheHoleAndClearedTuftsAreGone) {
    const auto pictures = Play(0, {R"({"cmd":"seconds","s":1.0})", R"({"cmd":"key","key":"LeftArrow","state":"down"})",
                                   R"({"cmd":"frames","n":1})", R"({"cmd":"key","key":"LeftArrow","state":"up"})",
                                   R"({"cmd":"seconds","s":1.8})", R"({"cmd":"screenshot","path":"{{shot}}"})"});
    ASSERT_EQ(pictures.size(), 1u);
    const Picture& shot = pictures[0];
    ASSERT_TRUE(shot.ok());
    const int w = shot.width(), h = shot.height();

    // The hole: the rows and columns where much of the ice patch shows.
    constexpr int kPatch = 40;
    std::vector<int> rows(static_cast<std::size_t>(h)), columns(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (Ice(shot.At(x, y))) {
                ++rows[static_cast<std::size_t>(y)], ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    const auto wide = [](int count) { return count >= kPatch; };
    const int top = static_cast<int>(std::find_if(rows.begin(), rows.end(), wide) - rows.begin());
    const int bottom = h - 1 - static_cast<int>(std::find_if(rows.rbegin(), rows.rend(), wide) - rows.rbegin());
    const int left = static_cast<int>(std::find_if(columns.begin(), columns.end(), wide) - columns.begin());
    const int right = w - 1 - static_cast<int>(std::find_if(columns.rbegin(), columns.rend(), wide) - columns.rbegin());
    ASSERT_GT(right - left, 60) << "the ice patch of the hole is in view";
    ASSERT_GT(bottom - top, 60);
    constexpr int kMargin = 15;  // tufts beside the hole may lean over its edge
    EXPECT_EQ(shot.Share(left + kMargin, top + kMargin, right - kMargin, bottom - kMargin, SnowWhite), 0.0)
        << "no snow in the hole";
    EXPECT_GT(shot.Share(left + kMargin, top + kMargin, right - kMargin, bottom - kMargin, Ice), 0.9);

    // Behind the car (in the middle of the picture) its path is clear; beside it the snow still lies.
    const int y0 = h / 2 + 60, y1 = h / 2 + 160;
    const double path = shot.Share(w / 2 - 8, y0, w / 2 + 8, y1, SnowWhite);
    const double beside = shot.Share(w / 2 - 200, y0, w / 2 - 60, y1, SnowWhite);
    EXPECT_GT(beside, 0.3) << "the snow area is white with tufts";
    EXPECT_LT(path, 0.05) << "the tufts the car drove through are gone";
}

}  // namespace
