// Faults the soak and kill runs found, each played out directly.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

// Both tests bring about the same state, a first stage without snow under a wrecked car, and
// differ in how the car comes back: by the continue button or by the tutorial's own respawn.
class SoakFindings : public ::testing::Test {
protected:
    void Start(int level) {
        {
            // The inner scope closes the store before the game opens the same file.
            engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
            store.SetInt("LEVEL_NUMBER", level);
            // Claimed "in the future", so no daily reward offer comes in between.
            store.SetString("DAILY_REWARD", R"({"lastClaimTimestamp":2100000000})");
        }
        game = std::make_unique<GameProcess>(data.Path());
        Seconds(2.0);
        // Autoplay stays on for the rest of the test, so the car needs no steering from here.
        game->Send({{"cmd", "autoplay"}, {"on", true}});
        Seconds(3.0);
    }
    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    // The key is held for one frame. No frame follows the release, so the game first runs with the
    // key up at the next Frames or Seconds.
    void Press(const char* key) {
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "down"}});
        game->Frames(1);
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "up"}});
    }
    // Wrecks the car and clears the rest of the stage before anything else happens.
    void ClearUnderTheWreck() {
        // The wreck has to come first: with the car still whole, clearing the snow would complete
        // the stage the ordinary way.
        Press("W");
        Press("E");
        Seconds(0.5);
        const auto state = game->State();
        ASSERT_EQ(state["snow"]["remaining"], 0);
        ASSERT_EQ(state["level"]["stage"], 0) << "a wrecked car completes nothing";
    }
    // Allows 40 x 0.5 = 20 game seconds. A running transition counts as well, because the stage
    // number may not have changed yet when the state is read.
    bool ReachesTheNextStage() {
        for (int i = 0; i < 40; ++i) {
            Seconds(0.5);
            const auto state = game->State();
            if (state["level"]["stage"] == 1 || !state["transition"].is_null()) {
                return true;
            }
        }
        return false;
    }

    ScratchFolder data;
    std::unique_ptr<GameProcess> game;
};

TEST_F(SoakFindings, AStageClearedWhileTheCarLayWreckedCompletesOnceTheContinuedCarIsBack) {
    Start(3);
    ClearUnderTheWreck();
    // Time for the continue menu to come up; the click below must be accepted.
    Seconds(1.5);
    ASSERT_TRUE(game->Send({{"cmd", "click"}, {"path", "ContinueMenu/ContinueButton"}})["ok"]);
    EXPECT_TRUE(ReachesTheNextStage()) << "no snow is left, so nothing else would ever move the level on";
}

TEST_F(SoakFindings, TheTutorialsOwnRespawnAfterSuchAClearCompletesTheStageToo) {
    // On level 0 nothing is clicked: the car returns by itself.
    Start(0);
    ClearUnderTheWreck();
    EXPECT_TRUE(ReachesTheNextStage());
}

}  // namespace
