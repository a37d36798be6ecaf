// The bot on its own (--autoplay) plays on through the screens between drives: the daily reward, the
// rate popup, the win and continue screens.
#include <gtest/gtest.h>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::GameProcess;

TEST(AutoplayMenus, TheBotAloneClaimsTheDailyRewardAndPlaysLevelAfterLevel) {
    ScratchFolder data;
    {
        engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
        store.SetInt("LEVEL_NUMBER", 2);  // the daily reward offer and the rate popup come on this level
    }
    GameProcess game(data.Path(), {"--autoplay"});
    game.Send({{"cmd", "seconds"}, {"s", 600.0}});
    const auto state = game.State();
    EXPECT_GE(state["level"]["index"].get<int>(), 4) << state["ui"].dump();
    EXPECT_GE(state["coins"].get<int>(), 50) << "the first day's reward was claimed";
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
