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

#include "core/GamePrefabTypes.h"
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
        GamePrefabTypes::Register();
        VisualsController visuals;
        EXPECT_TRUE(VisualsContent::Load(engine::Paths::ContentDir(), visuals));
        return visuals.groundTintColors.at(static_cast<std::size_t>(level) % visuals.groundTintColors.size());
    }

    // A colour with its brightness taken out.
    static glm::vec3 Hue(const glm::vec3& rgb) { return rgb / (rgb.r + rgb.g + rgb.b); }

    // The bare start pad beside the waiting car (the first stage of every level here starts on one).
    static constexpr int kPadLeft = 36, kPadRight = 44, kPadTop = 47, kPadBottom = 57;  // percent of the picture
    static Rgb GroundAtTheStart(const Picture& picture) {
        const int w = picture.width(), h = picture.height();
        return picture.Commonest(w * kPadLeft / 100, h * kPadTop / 100, w * kPadRight / 100, h * kPadBottom / 100);
    }
    // The same strip of the pad on the car's other side, and the snow field beside the pad.
    static double SnowOnThePad(const Picture& picture) {
        const int w = picture.width(), h = picture.height();
        const int y0 = h * kPadTop / 100, y1 = h * kPadBottom / 100;
        return (picture.Share(w * kPadLeft / 100, y0, w * kPadRight / 100, y1, SnowWhite) +
                picture.Share(w * (100 - kPadRight) / 100, y0, w * (100 - kPadLeft) / 100, y1, SnowWhite)) / 2.0;
    }
    // The first stage's snow lies on the road ahead of the start, up the middle of the picture.
    static double SnowAhead(const Picture& picture) {
        const int w = picture.width(), h = picture.height();
        return picture.Share(w * 42 / 100, h * 5 / 100, w * 58 / 100, h * 30 / 100, SnowWhite);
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
    // The sky light adds a little blue to every ground, so the hue is compared, not the exact colour: each
    // level's ground is nearer its own tint than the other level's.
    const std::array<glm::vec3, 2> tints = {Hue(TintOfLevel(levels[0])), Hue(TintOfLevel(levels[1]))};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("level " + std::to_string(levels[i]));
        const glm::vec3 seen = Hue(glm::vec3(ground[i][0], ground[i][1], ground[i][2]));
        EXPECT_LT(glm::distance(seen, tints[i]), glm::distance(seen, tints[1 - i]) / 3.0f);
        EXPECT_LT(*std::max_element(ground[i].begin(), ground[i].end()), 250) << "lit but not washed out";
    }
}

TEST_F(Themes, SnowLiesOnTheGrassAreaButNotOnTheStartAndClearedTuftsAreGone) {
    // Two seconds: the level is up even on a busy machine.
    const auto pictures = Play(0, {R"({"cmd":"seconds","s":2.0})", R"({"cmd":"screenshot","path":"{{shot}}"})",
                                   R"({"cmd":"key","key":"LeftArrow","state":"down"})", R"({"cmd":"frames","n":1})",
                                   R"({"cmd":"key","key":"LeftArrow","state":"up"})", R"({"cmd":"seconds","s":1.8})",
                                   R"({"cmd":"screenshot","path":"{{shot}}"})"});
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_TRUE(pictures[0].ok() && pictures[1].ok());
    EXPECT_EQ(SnowOnThePad(pictures[0]), 0.0) << "the car starts on bare ground";
    EXPECT_GT(SnowAhead(pictures[0]), 0.3) << "the snow area ahead is white with tufts";

    const Picture& shot = pictures[1];
    const int w = shot.width(), h = shot.height();
    // Behind the car (in the middle of the picture) its path is clear; beside it the snow still lies.
    const int y0 = h / 2 + 60, y1 = h / 2 + 160;
    const double path = shot.Share(w / 2 - 8, y0, w / 2 + 8, y1, SnowWhite);
    const double beside = shot.Share(w / 2 - 85, y0, w / 2 - 45, y1, SnowWhite);
    EXPECT_GT(beside, 0.3) << "the snow area is white with tufts";
    EXPECT_LT(path, 0.05) << "the tufts the car drove through are gone";
}

}  // namespace
