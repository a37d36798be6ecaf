// The game on a copy of its content with one file damaged: only what that file holds is lost.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources/Paths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

constexpr double kPoll = 0.5;         // game seconds between two looks at the state
constexpr double kTimeLimit = 200.0;  // game seconds the first stage may take

// The game under the bot on the shipped content copied into `folder`, the `damaged` files of it garbage.
class DamagedContent : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& damaged) {
        const auto content = folder.Path() / "content";
        std::filesystem::copy(engine::Paths::ContentDir(), content, std::filesystem::copy_options::recursive);
        for (const std::string& file : damaged) {
            folder.Write(std::filesystem::path("content") / file, "{\"not\": [\"what it should be");
        }
        std::filesystem::create_directories(folder.Path() / "data");
        game = std::make_unique<GameProcess>(folder.Path() / "data",
                                             std::vector<std::string>{"--content", content.string(), "--autoplay"});
    }

    // The bot clears the first stage in time.
    void ExpectAStageCleared() {
        nlohmann::json state;
        int cleared = 0;
        double played = 0.0;
        for (; played < kTimeLimit && cleared < 1; played += kPoll) {
            game->Send({{"cmd", "seconds"}, {"s", kPoll}});
            state = game->State({"autoplay", "snow"});
            cleared = state["autoplay"].is_object() ? state["autoplay"].value("stagesCleared", 0) : 0;
        }
        EXPECT_GE(cleared, 1) << "after " << played << " s: " << state.dump();
    }

    ScratchFolder folder;
    std::unique_ptr<GameProcess> game;
};

TEST_F(DamagedContent, AnUnreadableClipSilencesOnlyThatClip) {
    // The crash and snow-cut clips are also named by every car and every snow look.
    Start({"sounds/car_start.wav", "sounds/crash_light.wav", "sounds/snow_cut_normal_1.wav"});
    game->Send({{"cmd", "seconds"}, {"s", 3}});
    const nlohmann::json sounds = game->State({"sounds"})["sounds"];
    std::set<std::string> playing;
    for (const nlohmann::json& voice : sounds["playing"]) {
        playing.insert(voice["clip"].get<std::string>());
    }
    EXPECT_TRUE(playing.count("music_loop")) << sounds.dump();
    EXPECT_GE(playing.size(), 2u) << "the car's own sounds play too: " << sounds.dump();
    for (const nlohmann::json& play : sounds["history"]) {
        EXPECT_NE(play["clip"], "car_start") << sounds.dump();
    }
    ExpectAStageCleared();
}

TEST_F(DamagedContent, ADamagedMaterialLibraryStillGivesAStageTheBotClears) {
    Start({"materials.json"});
    game->Send({{"cmd", "seconds"}, {"s", 3}});
    EXPECT_GT(game->State({"render"})["render"]["instancedDrawCalls"].get<int>(), 0) << "the snow field is drawn";
    ExpectAStageCleared();
}

}  // namespace
