// The shipped sounds: every role the game plays has clips that load, stay below the ceiling and, for
// loops, repeat without a click.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClipLibrary.h"

namespace {

// The build has to define SNOWSWEEP_SOURCE_CONTENT as the path of the content folder.
const std::filesystem::path kSounds = std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT) / "sounds";
// 32768 * 10^(-1/20) is about 29204.5, rounded up.
constexpr int kCeiling = 29205;  // -1 dBFS of 16-bit full scale

// A missing or malformed catalogue makes parse throw, which fails the calling test.
nlohmann::json Catalogue() {
    std::ifstream in(kSounds / "catalogue.json");
    return nlohmann::json::parse(in);
}

// Every "clips" list anywhere in the catalogue.
void CollectClips(const nlohmann::json& node, std::set<std::string>& clips) {
    // The set drops clips that several roles share. The walk goes on below a node that has clips,
    // so nested lists are found as well, and it ends at plain values such as the clip names.
    if (node.is_object() && node.contains("clips")) {
        for (const auto& clip : node["clips"]) {
            clips.insert(clip.get<std::string>());
        }
    }
    if (node.is_structured()) {
        for (const auto& child : node) {
            CollectClips(child, clips);
        }
    }
}

int Peak(const engine::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples()) {
        // Widened before abs because -32768 has no positive counterpart in 16 bits. A clip without
        // samples peaks at 0, which the lower bound in the loading test rejects.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

TEST(SoundContent, EveryRoleOfTheGameHasClips) {
    const auto catalogue = Catalogue();
    const char* roles[] = {"grassCut", "carCrashDefault", "uiClick", "carStart", "carLand", "win", "lose",
                           "shopCarLocked", "shopCarSelect", "podiumShow", "continueRepair1", "continueRepair2",
                           "stageCompleted", "finalStage", "coinSpawn", "coinBounce", "coinCounter", "snowmanSpawn",
                           "snowmanDestroyed", "carUnlock", "shopTileRandomJump", "upgradeSound",
                           "dailyRewardItemActive", "dailyRewardCoinsX3"};
    for (const char* role : roles) {
        // This must stop the test when a role is absent, because the catalogue is const and
        // operator[] on a const json object requires the key to exist.
        ASSERT_TRUE(catalogue["effects"].contains(role)) << role;
        EXPECT_FALSE(catalogue["effects"][role]["clips"].empty()) << role;
    }
    for (const char* role : {"cameraTransition", "magnetAttachCar", "magnetReleaseCar", "magnetDown", "magnetUp"}) {
        EXPECT_FALSE(catalogue["stageAnimator"][role]["clips"].empty()) << role;
    }
    EXPECT_EQ(catalogue["effects"]["carCrashDefault"]["clips"].size(), 3u) << "light, medium, heavy";
    ASSERT_EQ(catalogue["snowLooks"].size(), 6u);
    std::set<std::string> firstClips;
    for (const auto& look : catalogue["snowLooks"]) {
        EXPECT_GE(look["hitEffect"]["clips"].size(), 2u) << look["look"];
        // Six looks must leave six names in the set, so two looks that share a first clip fail the
        // size check.
        firstClips.insert(look["hitEffect"]["clips"][0].get<std::string>());
    }
    EXPECT_EQ(firstClips.size(), 6u) << "each snow look sounds different";
}

TEST(SoundContent, EveryClipLoadsAsMono44kAndPeaksBelowMinusOneDb) {
    std::set<std::string> clips;
    const auto catalogue = Catalogue();
    CollectClips(catalogue, clips);
    // The car loops and the music are stored as bare names outside any "clips" list, so
    // CollectClips does not find them. A new sound stored that way has to be added here to be
    // checked.
    for (const char* loop : {"EngineSound", "TireSound", "EngineRedlineSound"}) {
        clips.insert(catalogue["car"][loop].get<std::string>());
    }
    clips.insert(catalogue["music"]["clip"].get<std::string>());
    engine::AudioClipLibrary library(kSounds);
    for (const std::string& name : clips) {
        const auto clip = library.Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->frequency(), 44100) << name;
        EXPECT_LE(Peak(*clip), kCeiling) << name;
        // Integer division gives 3650, about 18 dB under the ceiling.
        EXPECT_GT(Peak(*clip), kCeiling / 8) << name << " is far quieter than the rest";
    }
}

TEST(SoundContent, LoopsRepeatWithoutAStepAtTheSeam) {
    const auto catalogue = Catalogue();
    engine::AudioClipLibrary library(kSounds);
    const std::string loops[] = {catalogue["car"]["EngineSound"], catalogue["car"]["TireSound"],
                                 catalogue["car"]["EngineRedlineSound"], catalogue["music"]["clip"]};
    for (const std::string& name : loops) {
        const auto clip = library.Get(name);
        ASSERT_NE(clip, nullptr) << name;
        const auto& s = clip->samples();
        // The jump from the last sample back to the first may be no larger than the largest jump
        // between neighbours inside the clip. If neighbours differ by at most 900, a seam of 1000
        // fails.
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << name;
    }
    const float musicLength = library.Get(catalogue["music"]["clip"])->length();
    EXPECT_GE(musicLength, 20.0f);
    EXPECT_LE(musicLength, 40.0f);
}

TEST(SoundContent, AllSoundsTogetherStaySmall) {
    std::uintmax_t bytes = 0;
    // Counts everything directly in the folder, the catalogue included, and does not descend into
    // subfolders. The limit is 10485760 bytes.
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 10u * 1024 * 1024);
}

}  // namespace
