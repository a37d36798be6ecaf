/*
 * Checks how remote values turn into game settings. Integers and floats are limited to a range,
 * flags are compared with 1, and JSON texts are parsed into lists, with a built-in default behind
 * each setting. Tables with one row per key drive the simple settings, while the texts have their
 * own tests, since they differ in what happens when parsing fails. The fixture also brings the
 * saved game data, because the challenge goal depends on the stored challenge number.
 */
#include "persistence/VessaConfigAccess.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/PersistentData.h"
#include "persistence/VessaGameConfig.h"
#include "support/LogCapture.h"
#include "support/GameDataTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::FloatEq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using VessaConfigAccessTest = GameDataTest;

// One row for an integer setting. byDefault is the value read with nothing sent, and each pair
// holds a number sent and the number that must then be read, chosen mainly at and beyond the
// limits.
struct IntCase {
    const char* key;
    std::function<std::int32_t()> read;
    std::int32_t byDefault;
    std::vector<std::pair<std::int32_t, std::int32_t>> sentAndRead;
};

TEST_F(VessaConfigAccessTest, IntegerValuesAreLimitedToTheirRanges) {
    // Some rows are more than a plain clamp. The two maximum prices let negative numbers through
    // unchanged (-7 stays -7), yet raise 0 or 24 to 25 and stop at 100000.
    // interstitial_enabled_from_level reads 1 as 0 and stops at 4. The lower limit can equal the
    // default, as with hard_stages_from_level, where 5 reads as 11.
    const std::vector<IntCase> cases = {
        {"car_id", VessaConfigAccess::GetCarID, 0, {{-1, 0}, {2, 2}, {3, 2}}},
        {"music_on", VessaConfigAccess::GetMusicState, 0, {{5, 1}, {-2, 0}}},
        {"sound_on", VessaConfigAccess::GetSoundState, 1, {{0, 0}, {9, 1}}},
        {"progress_bar", VessaConfigAccess::GetProgressBarState, 0, {{1, 1}}},
        {"hard_stages_from_level", VessaConfigAccess::GetHardStageStartPoint, 11, {{5, 11}, {40, 40}, {20000, 10000}}},
        {"diff_change_threshold", VessaConfigAccess::GetDifficultyChangeThreshold, 3, {{0, 1}, {11, 10}}},
        {"max_stage_count", VessaConfigAccess::GetMaxStageCount, 1, {{0, 1}, {4, 4}, {11, 10}}},
        {"upgrade_available_from_level", VessaConfigAccess::GetUpgradeAvailableFromLevel, 3, {{0, 1}, {11, 10}}},
        {"continue_count", VessaConfigAccess::GetMaxContinueCount, 2, {{-1, 0}, {21, 20}}},
        {"min_level_for_continue", VessaConfigAccess::GetMinLevelForContinue, 2, {{0, 1}, {21, 20}}},
        {"min_stage_for_continue", VessaConfigAccess::GetMinStageForContinue, 1, {{0, 1}, {21, 20}}},
        {"rate_us_after_level", VessaConfigAccess::GetRateUsAfterLevel, 2, {{0, 1}, {1001, 1000}}},
        {"car_price_base", VessaConfigAccess::GetCarPriceBase, 75, {{10, 25}, {6000, 5000}}},
        {"car_price_incr_enabled", VessaConfigAccess::GetCarPriceIncreases, 1, {{0, 0}, {3, 1}}},
        {"car_price_max", VessaConfigAccess::GetCarPriceMax, -1, {{-7, -7}, {0, 25}, {500, 500}, {200000, 100000}}},
        {"car_price_service_base", VessaConfigAccess::GetCarServicePriceBase, 250, {{10, 25}, {6000, 5000}}},
        {"car_price_service_incr_enabled", VessaConfigAccess::GetCarServicePriceIncrease, 1, {{-1, 0}}},
        {"car_price_service_max", VessaConfigAccess::GetCarServicePriceMax, -1, {{-3, -3}, {24, 25}, {200000, 100000}}},
        {"video_extra_coins", VessaConfigAccess::GetVideoExtraCoins, 25, {{0, 25}, {300, 250}}},
        {"coin_multiplier_active_time", VessaConfigAccess::GetCoinMultiplierActiveTime, 60, {{100, 100}, {90000, 86400}}},
        {"auto_restart", VessaConfigAccess::GetAutoRestart, 0, {{2, 1}}},
        {"android_rate_car_switching", VessaConfigAccess::GetAndroidRateCarSwitching, 0, {{2, 1}}},
        {"daily_reward_min_level", VessaConfigAccess::GetDailyRewardMinLevel, 1, {{-1, 0}, {101, 100}}},
        {"snowman_coin_amount", VessaConfigAccess::GetSnowmanCoinAmount, 20, {{-1, 0}, {1001, 1000}}},
        {"coin_spawn_counter", VessaConfigAccess::GetCoinSpawnCounter, 100, {{0, 1}, {1001, 1000}}},
        {"special_level_goal_first", VessaConfigAccess::GetSpecialLevelGoalFirst, 5, {{0, 1}, {11, 10}}},
        {"special_level_lives", VessaConfigAccess::GetSpecialLevelLives, 3, {{1, 3}, {31, 30}}},
        {"special_level_die_timer", VessaConfigAccess::GetSpecialLevelDieTimer, 20, {{1, 5}, {90000, 86400}}},
        {"special_level_length", VessaConfigAccess::GetSpecialLevelLength, 1, {{0, 1}, {11, 10}}},
        {"special_level_coin_amount", VessaConfigAccess::GetSpecialLevelCoinAmount, 250, {{-1, 0}, {100001, 100000}}},
        {"interstitial_enabled_from_level", VessaConfigAccess::GetInterstitialEnableLevel, 2, {{0, 0}, {1, 0}, {9, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The default has to be read before this row sends anything. What earlier rows sent does
        // not matter, because no key appears in two rows.
        EXPECT_EQ(c.read(), c.byDefault);
        for (auto [sent, read] : c.sentAndRead) {
            SetRemote({{c.key, sent}});
            EXPECT_EQ(c.read(), read) << "sent " << sent;
        }
    }
}

// One row for a float setting. Both low and high belong to the allowed range, and the default may
// sit on either of them.
struct FloatCase {
    const char* key;
    std::function<float()> read;
    float byDefault;
    float low;
    float high;
};

TEST_F(VessaConfigAccessTest, FloatValuesAreLimitedToTheirRanges) {
    const std::vector<FloatCase> cases = {
        {"car_top_speed", VessaConfigAccess::GetCarTopSpeed, 17.0f, 1.0f, 25.0f},
        {"closest_snow_arrow_distance", VessaConfigAccess::GetClosestSnowArrowDistance, 1000.0f, 100.0f, 1200.0f},
        {"stage_scale", VessaConfigAccess::GetStageScale, 1.0f, 1.0f, 2.0f},
        {"road_markings_opacity", VessaConfigAccess::GetRoadMarkingsOpacity, 1.0f, 0.0f, 1.0f},
        {"continue_no_thanks_delay", VessaConfigAccess::GetContinueNoThanksDelay, 2.0f, 0.0f, 10.0f},
        {"upgrade_no_thanks_delay", VessaConfigAccess::GetUpgradeNoThanksDelay, 3.0f, 0.0f, 10.0f},
        {"get_new_car_next_delay", VessaConfigAccess::GetNewCarNextDelay, 2.0f, 0.0f, 10.0f},
        {"android_rate_close_delay", VessaConfigAccess::GetAndroidRateCloseDelay, 3.0f, 0.0f, 10.0f},
        {"daily_reward_delay", VessaConfigAccess::GetDailyRewardDelay, 3.0f, 1.0f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(c.read(), c.byDefault);
        // A value below the range must land on low, one above it on high, and the midpoint must
        // pass unchanged. For car_top_speed that means 0.5 reads as 1, 125 as 25 and 13 as 13.
        SetRemote({{c.key, c.low - 0.5f}});
        EXPECT_FLOAT_EQ(c.read(), c.low);
        SetRemote({{c.key, c.high + 100}});
        EXPECT_FLOAT_EQ(c.read(), c.high);
        SetRemote({{c.key, (c.low + c.high) / 2}});
        EXPECT_FLOAT_EQ(c.read(), (c.low + c.high) / 2);
    }
}

// One row for a flag. The remote value is a number, although the setting is read as a bool.
struct FlagCase {
    const char* key;
    std::function<bool()> read;
    bool byDefault;
};

TEST_F(VessaConfigAccessTest, FlagsAreOnForOneOrMoreAndOffForZeroOrLess) {
    const std::vector<FlagCase> cases = {
        {"closest_snow_arrow", VessaConfigAccess::GetClosestSnowArrow, false},
        {"destroy_obstacles", VessaConfigAccess::GetDestroyObstacles, false},
        {"borders_only_red", VessaConfigAccess::GetBordersAlwaysRed, false},
        {"big_tutorial_controls", VessaConfigAccess::GetBigTutorialControls, true},
        {"controls_always_visible_level1", VessaConfigAccess::GetControlsAlwaysVisibleLevel1, true},
        {"daily_reward_enabled", VessaConfigAccess::GetDailyRewardEnabled, true},
        {"daily_reward_claim_fadeout", VessaConfigAccess::GetDailyRewardClaimFadeout, true},
        {"coins_spawn_in_special_level", VessaConfigAccess::GetCoinsSpawnInSpecialLevel, true},
        {"special_level_enabled", VessaConfigAccess::GetSpecialLevelEnabled, true},
        {"special_level_counter_enabled", VessaConfigAccess::GetSpecialLevelCounterEnabled, false},
        {"special_level_popup_enabled", VessaConfigAccess::GetSpecialLevelPopupEnabled, true},
        {"special_level_continue_enabled", VessaConfigAccess::GetSpecialLevelContinueEnabled, true},
        {"level1_super_tutorial", VessaConfigAccess::GetLevel1SuperTutorialEnabled, true},
        {"level1_road_markings", VessaConfigAccess::GetLevel1RoadMarkingsEnabled, true},
        {"fullscreen_tutorial_enabled", VessaConfigAccess::GetFullScreenTutorialEnabled, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.byDefault);
        // 7 rules out a comparison with exactly 1, and -3 rules out a test for nonzero. Since both
        // outcomes are expected in turn, a flag stuck at its default fails whichever default it
        // has.
        for (auto [sent, on] : std::vector<std::pair<int, bool>>{{7, true}, {1, true}, {0, false}, {-3, false}}) {
            SetRemote({{c.key, sent}});
            EXPECT_EQ(c.read(), on) << "sent " << sent;
        }
    }
}

TEST_F(VessaConfigAccessTest, TheFirstChallengeHasItsOwnGoal) {
    // The two goals differ even after limiting: the general one would read as 1 here, so a 7 can
    // only come from the key for the first challenge.
    SetRemote({{"special_level_goal", 0}, {"special_level_goal_first", 7}});
    EXPECT_EQ(VessaConfigAccess::GetSpecialLevelGoal(), 7);

    // With a stored number of 1 the general goal applies. It is limited to 1 to 10, so the 0 sent
    // above reads as 1 and the 12 sent below as 10.
    PersistentData::SaveSpecialLevelNumber(1);
    EXPECT_EQ(VessaConfigAccess::GetSpecialLevelGoal(), 1);

    SetRemote({{"special_level_goal", 12}});
    EXPECT_EQ(VessaConfigAccess::GetSpecialLevelGoal(), 10);
}

TEST_F(VessaConfigAccessTest, AValueOfTheWrongTypeKeepsItsDefaultWithOneWarning) {
    LogCapture log;
    // A text in place of an integer and a bool in place of a number are refused, while an integer
    // in place of a float is accepted. That leaves two bad values and so two warnings.
    SetRemote({{"hard_stages_from_level", "40"}, {"car_top_speed", 20}, {"special_level_enabled", true}});

    EXPECT_EQ(VessaConfigAccess::GetHardStageStartPoint(), 11);
    EXPECT_FLOAT_EQ(VessaConfigAccess::GetCarTopSpeed(), 20.0f);  // an integer is a fine float
    // The default is true as well, so this line alone cannot show that the sent bool was refused;
    // the second warning does.
    EXPECT_TRUE(VessaConfigAccess::GetSpecialLevelEnabled());
    // Reading the same bad value again must not add a warning, which is why the count below stays
    // at two.
    EXPECT_EQ(VessaConfigAccess::GetHardStageStartPoint(), 11);

    auto warnings = log.Warnings();
    ASSERT_THAT(warnings, SizeIs(2));
    EXPECT_THAT(warnings[0], HasSubstr("hard_stages_from_level"));
    EXPECT_THAT(warnings[1], HasSubstr("special_level_enabled"));
}

TEST_F(VessaConfigAccessTest, ANewConfigurationTakesEffectAtTheNextRead) {
    SetRemote({{"max_stage_count", 4}});
    EXPECT_EQ(VessaConfigAccess::GetMaxStageCount(), 4);

    SetRemote({{"max_stage_count", 6}});
    EXPECT_EQ(VessaConfigAccess::GetMaxStageCount(), 6);

    FakeAdService::Install();  // a different service with nothing set
    // The setting has to follow a change of service as well as a change of values. A result kept
    // from the earlier service would read 6 here.
    EXPECT_EQ(VessaConfigAccess::GetMaxStageCount(), 1);
}

TEST_F(VessaConfigAccessTest, DailyRewardCoinsFallBackOnlyWhenTheTextDoesNotParse) {
    EXPECT_THAT(VessaConfigAccess::GetDailyRewardCoinConfig(), ElementsAre(50, 100, 150, 250, 350));
    SetRemote({{"daily_reward_coins", R"({"amount":[10,20]})"}});
    EXPECT_THAT(VessaConfigAccess::GetDailyRewardCoinConfig(), ElementsAre(10, 20));
    // The text is cut off and its key has no quotes, so it does not parse and the built-in amounts
    // are used.
    SetRemote({{"daily_reward_coins", "{amount:[10"}});
    EXPECT_THAT(VessaConfigAccess::GetDailyRewardCoinConfig(), ElementsAre(50, 100, 150, 250, 350));
    // This parses but has no "amount", so the list is empty and the defaults do not step in. Code
    // that uses the amounts has to cope with an empty list.
    SetRemote({{"daily_reward_coins", "{}"}});
    EXPECT_THAT(VessaConfigAccess::GetDailyRewardCoinConfig(), IsEmpty());
}

// Such prizes once paid a negative or wrapped balance: a tripled 800000000 wraps.
TEST_F(VessaConfigAccessTest, DailyRewardCoinsThatCannotBePaidFallBackWithAWarning) {
    // The five texts hold a negative amount, a fraction, an amount too large to triple (2400000000
    // is above 2147483647), a text among numbers, and a number far beyond 32 bits. One bad amount
    // drops the whole list, including the valid 10 in front of it.
    for (const char* text : {R"({"amount":[10,-5]})", R"({"amount":[10,12.5]})", R"({"amount":[800000000]})",
                             R"({"amount":[10,"20"]})", R"({"amount":[1e99]})"}) {
        // A new capture for each text keeps the warnings of the earlier ones out of the count.
        LogCapture log;
        SetRemote({{"daily_reward_coins", text}});
        EXPECT_THAT(VessaConfigAccess::GetDailyRewardCoinConfig(), ElementsAre(50, 100, 150, 250, 350)) << text;
        ASSERT_EQ(log.Warnings().size(), 1u) << text;
        EXPECT_NE(log.Warnings()[0].find("\"daily_reward_coins\" holds amounts that cannot be paid"), std::string::npos);
    }
    // 715827882 is the largest amount allowed: three times it is 2147483646, while one more would
    // give 2147483649 and no longer fit. Zero is accepted too.
    SetRemote({{"daily_reward_coins", R"({"amount":[0,715827882]})"}});
    EXPECT_THAT(VessaConfigAccess::GetDailyRewardCoinConfig(), ElementsAre(0, 715827882)) << "tripled, still 32-bit";
}

TEST_F(VessaConfigAccessTest, GroundColorsAreNoneWhenTheTextDoesNotParse) {
    EXPECT_EQ(VessaConfigAccess::GetGroundColorsObject(), (std::vector<std::int32_t>(8, 1)));
    SetRemote({{"ground_colors_enabled", R"({"values":[0,1]})"}});
    EXPECT_EQ(VessaConfigAccess::GetGroundColorsObject(), (std::vector<std::int32_t>{0, 1}));
    // Unlike the reward coins, text that does not parse gives no value at all instead of the eight
    // default ones, so the result has to be checked before use.
    SetRemote({{"ground_colors_enabled", "values: 0, 1"}});
    EXPECT_EQ(VessaConfigAccess::GetGroundColorsObject(), std::nullopt);
}

TEST_F(VessaConfigAccessTest, SpawnChancesFallBackToTheBuiltInTexts) {
    EXPECT_THAT(VessaConfigAccess::GetSnowmanConfig(), ElementsAre(0.001f, 0.001f, 0.001f, 0.001f, 0.001f, 0.001f));
    auto coins = VessaConfigAccess::GetCoinConfig();
    EXPECT_THAT(coins.probabilities, ElementsAre(0.015f, 0.015f, 0.015f, 0.015f, 0.015f, 0.015f));
    EXPECT_THAT(coins.increasePerSnow, ElementsAre(0, 0, 0, 0, 0, 0));

    // Lists are taken at the length sent: one chance stays one and is not filled up to six. 0.5,
    // 0.25 and 0.125 are exact in binary, so comparing them without a tolerance is fine.
    SetRemote({{"snowman_spawn_chance", R"({"probabilities":[0.5]})"},
               {"coin_spawn_chance", R"({"probabilities":[0.25],"increasePerSnow":[0.125]})"}});
    EXPECT_THAT(VessaConfigAccess::GetSnowmanConfig(), ElementsAre(0.5f));
    EXPECT_THAT(VessaConfigAccess::GetCoinConfig().increasePerSnow, ElementsAre(0.125f));

    SetRemote({{"snowman_spawn_chance", "[0.5"}, {"coin_spawn_chance", ""}});
    EXPECT_THAT(VessaConfigAccess::GetSnowmanConfig(), SizeIs(6));
    // The broken "[0.5" leaves nothing behind: all six chances are the built-in ones, and the 0.5
    // that could still be made out is not used.
    EXPECT_THAT(VessaConfigAccess::GetSnowmanConfig(), Each(FloatEq(0.001f)));
    EXPECT_THAT(VessaConfigAccess::GetCoinConfig().probabilities, Each(FloatEq(0.015f)));
}

// Keeps only the stage ids, in level order, so that a whole list can be compared at once. Snow
// types are lost here and have to be checked separately.
std::vector<std::vector<std::int32_t>> StageIds(const std::vector<PremadeLevelSimple>& levels) {
    std::vector<std::vector<std::int32_t>> ids;
    for (const auto& level : levels) {
        ids.push_back(level.stageIds);
    }
    return ids;
}

// The expected levels are written out here and not taken from VessaGameConfig, so a change to the
// built-in text has to be made in both places. The order of levels and of stages within a level
// counts in the comparison.
const std::vector<std::vector<std::int32_t>> kDefaultPremades = {
    {300, 301},         {302, 0},           {1, 100},           {2, 101},           {3, 102, 103},
    {4, 104, 105},      {5, 106, 107},      {6, 108, 109},      {7, 110, 111},      {8, 112, 113},
    {9, 114, 200},      {10, 116, 204},     {11, 117, 205, 118}, {12, 119, 102, 208}, {13, 120, 100, 210},
    {14, 115, 215, 106}, {15, 108, 219, 107}, {0, 109, 111, 201}, {1, 112, 202, 114}, {2, 116, 119, 203}};

TEST_F(VessaConfigAccessTest, TheDefaultPremadeLevels) {
    auto levels = VessaConfigAccess::GetPremadeLevels();

    EXPECT_EQ(StageIds(levels), kDefaultPremades);
    // The built-in text never mentions snowType, as the last check of this test confirms, so the 0
    // is what a level gets when the field is absent.
    for (const auto& level : levels) {
        EXPECT_EQ(level.snowType, 0);
    }
    std::string_view text = VessaGameConfig::DEFAULT_PREMADE_LEVELS;
    // The layout of the text is fixed along with its content: it ends with a brace and a newline
    // and contains no spaces.
    EXPECT_TRUE(text.ends_with("}\n"));
    EXPECT_EQ(text.find(' '), std::string_view::npos);
    EXPECT_EQ(text.find("snowType"), std::string_view::npos);
}

TEST_F(VessaConfigAccessTest, TheDefaultChallengeLevels) {
    auto levels = VessaConfigAccess::GetSpecialPremadeLevels();

    EXPECT_EQ(StageIds(levels), (std::vector<std::vector<std::int32_t>>{
                                    {3010}, {3005}, {3037}, {3038}, {3000}, {3006}, {3028}, {3035}, {3021}, {3030}}));
    std::vector<std::int32_t> snowTypes;
    for (const auto& level : levels) {
        snowTypes.push_back(level.snowType);
    }
    // The snow types run from 1 to 5 twice over the ten levels, and unlike in the ordinary list
    // they are given in the text.
    EXPECT_THAT(snowTypes, ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5));
    std::string_view text = VessaGameConfig::DEFAULT_SPECIAL_LEVEL_PREMADE;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ':' || text[i] == ',') {
            // This text does have a space after each colon and comma. If one of them were the last
            // character, substr would start at the end and return an empty view, which fails the
            // check without throwing.
            EXPECT_EQ(text.substr(i + 1, 1), " ") << "after character " << i;
        }
    }
}

TEST_F(VessaConfigAccessTest, UnreadablePremadeListsFallBackToTheDefaultsButReadableOnesAreTakenAsTheyAre) {
    // The first text breaks off and the second is complete. Sending both together shows that each
    // list falls back on its own.
    SetRemote({{"premade_levels", "{\"premades\":["}, {"special_level_premade", R"({"premades":[{"stageIds":[9]}]})"}});

    EXPECT_EQ(StageIds(VessaConfigAccess::GetPremadeLevels()), kDefaultPremades);
    auto special = VessaConfigAccess::GetSpecialPremadeLevels();
    // The single level replaces the ten built-in ones instead of being added to them, and its
    // missing snowType reads as 0.
    ASSERT_THAT(special, SizeIs(1));
    EXPECT_THAT(special[0].stageIds, ElementsAre(9));
    EXPECT_EQ(special[0].snowType, 0);
}

}  // namespace
