/*
 * Hands out the remote game settings as values the rest of the game can use without further range
 * checks. Each getter takes its field from one parsed configuration, which is rebuilt when the ad
 * service serves different values. Numbers are clamped, switches are reduced to off or on, and
 * settings that hold JSON text are parsed on each call, mostly with a built-in text to fall back
 * on. The challenge goal also depends on saved progress, which is loaded through PersistentData.
 */
#include "persistence/VessaConfigAccess.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "persistence/PremadeLevelsHolder.h"
#include "persistence/GroundColors.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaGameConfig.h"
#include "persistence/SnowmanConfig.h"
#include "platform/ads/AdService.h"
#include "platform/log/Log.h"
#include "platform/records/JsonRecord.h"
#include "persistence/CoinRewards.h"

namespace {

// The parsed form is kept while the served values stay the same: parsing every field on each
// read would be wasteful and would repeat the wrong-type warnings.
const VessaGameConfig& Config() {
    struct Cache {
        bool filled = false;
        nlohmann::json values;
        VessaGameConfig config;
    };
    // Lives as long as the process, so the returned reference stays valid, but a later call may
    // replace what it refers to. Callers here copy a field out at once. Nothing locks the cache,
    // so reads must not overlap from several threads.
    static Cache cache;
    const auto& values = engine::Ads().Configuration().values;
    // The filled flag forces the first parse, even if the served values equal the empty ones the
    // cache starts with. After that the whole value tree is compared, so a change to one entry
    // parses everything again.
    if (!cache.filled || values != cache.values) {
        cache.config = VessaGameConfig::FromValues(values);
        cache.values = values;
        cache.filled = true;
    }
    return cache.config;
}

// Numbers outside the range go to the nearer end: 5 is on and -2 is off. Stored switches in
// PersistentData differ, being on only for exactly 1.
bool Flag(std::int32_t value) { return std::clamp(value, 0, 1) == 1; }

// The same rule as Flag, for getters whose callers expect a number.
std::int32_t ZeroOne(std::int32_t value) { return std::clamp(value, 0, 1); }

// A negative maximum passes through unchanged, so callers must handle it apart from a price. The
// others are bounded: -1 stays -1, 0 becomes 25 and 200000 becomes 100000.
std::int32_t PriceMax(std::int32_t value) { return value < 0 ? value : std::clamp(value, 25, 100000); }

// The failed result is returned after the warning, so the caller chooses what to use instead.
// Nothing is cached at this level, so a bad text is parsed and reported again on each call.
template <typename T>
engine::RecordResult<T> ParseRemote(std::string_view key, const std::string& text) {
    auto result = engine::JsonRecord::Read<T>(text);
    if (!result) {
        engine::Log::Warning("remote value \"" + std::string(key) + "\" is not a readable record (" + result.Error() +
                             ")");
    }
    return result;
}

// A remote text that does not parse gives way to the built-in one.
template <typename T>
T ParseRemoteOr(std::string_view key, const std::string& text, std::string_view fallback) {
    auto result = ParseRemote<T>(key, text);
    // The fallback is not checked for success, so a built-in text must always parse as T; keep it
    // in step when the record's fields change.
    return result ? std::move(result).Value() : engine::JsonRecord::Read<T>(fallback).Value();
}

}  // namespace

std::int32_t VessaConfigAccess::GetCarID() { return std::clamp(Config().car_id, 0, 2); }

// PersistentData compares this with 1 on the first launch only; afterwards the player's stored
// switch decides.
std::int32_t VessaConfigAccess::GetMusicState() { return ZeroOne(Config().music_on); }

std::int32_t VessaConfigAccess::GetSoundState() { return ZeroOne(Config().sound_on); }

std::int32_t VessaConfigAccess::GetProgressBarState() { return ZeroOne(Config().progress_bar); }

// The lower bound holds back early values: a remote 5 gives 11.
std::int32_t VessaConfigAccess::GetHardStageStartPoint() { return std::clamp(Config().hard_stages_from_level, 11, 10000); }

std::int32_t VessaConfigAccess::GetDifficultyChangeThreshold() { return std::clamp(Config().diff_change_threshold, 1, 10); }

std::int32_t VessaConfigAccess::GetMaxStageCount() { return std::clamp(Config().max_stage_count, 1, 10); }

std::int32_t VessaConfigAccess::GetUpgradeAvailableFromLevel() {
    return std::clamp(Config().upgrade_available_from_level, 1, 10);
}

float VessaConfigAccess::GetCarTopSpeed() { return std::clamp(Config().car_top_speed, 1.0f, 25.0f); }

bool VessaConfigAccess::GetClosestSnowArrow() { return Flag(Config().closest_snow_arrow); }

float VessaConfigAccess::GetClosestSnowArrowDistance() {
    return std::clamp(Config().closest_snow_arrow_distance, 100.0f, 1200.0f);
}

float VessaConfigAccess::GetStageScale() { return std::clamp(Config().stage_scale, 1.0f, 2.0f); }

bool VessaConfigAccess::GetDestroyObstacles() { return Flag(Config().destroy_obstacles); }

bool VessaConfigAccess::GetBordersAlwaysRed() { return Flag(Config().borders_only_red); }

std::int32_t VessaConfigAccess::GetMaxContinueCount() { return std::clamp(Config().continue_count, 0, 20); }

std::int32_t VessaConfigAccess::GetMinLevelForContinue() { return std::clamp(Config().min_level_for_continue, 1, 20); }

std::int32_t VessaConfigAccess::GetMinStageForContinue() { return std::clamp(Config().min_stage_for_continue, 1, 20); }

std::int32_t VessaConfigAccess::GetRateUsAfterLevel() { return std::clamp(Config().rate_us_after_level, 1, 1000); }

float VessaConfigAccess::GetRoadMarkingsOpacity() { return std::clamp(Config().road_markings_opacity, 0.0f, 1.0f); }

float VessaConfigAccess::GetContinueNoThanksDelay() { return std::clamp(Config().continue_no_thanks_delay, 0.0f, 10.0f); }

float VessaConfigAccess::GetUpgradeNoThanksDelay() { return std::clamp(Config().upgrade_no_thanks_delay, 0.0f, 10.0f); }

float VessaConfigAccess::GetNewCarNextDelay() { return std::clamp(Config().get_new_car_next_delay, 0.0f, 10.0f); }

float VessaConfigAccess::GetAndroidRateCloseDelay() { return std::clamp(Config().android_rate_close_delay, 0.0f, 10.0f); }

// Bounded without regard to the maximum price: a base of 5000 and a maximum of 25 both pass, so
// callers cannot assume that the base is the smaller.
std::int32_t VessaConfigAccess::GetCarPriceBase() { return std::clamp(Config().car_price_base, 25, 5000); }

std::int32_t VessaConfigAccess::GetCarPriceIncreases() { return ZeroOne(Config().car_price_incr_enabled); }

std::int32_t VessaConfigAccess::GetCarPriceMax() { return PriceMax(Config().car_price_max); }

std::int32_t VessaConfigAccess::GetCarServicePriceBase() { return std::clamp(Config().car_price_service_base, 25, 5000); }

std::int32_t VessaConfigAccess::GetCarServicePriceIncrease() { return ZeroOne(Config().car_price_service_incr_enabled); }

std::int32_t VessaConfigAccess::GetCarServicePriceMax() { return PriceMax(Config().car_price_service_max); }

std::int32_t VessaConfigAccess::GetVideoExtraCoins() { return std::clamp(Config().video_extra_coins, 25, 250); }

// Between one minute and one day. It is read again whenever the time left is worked out, not fixed
// when the multiplier starts.
std::int32_t VessaConfigAccess::GetCoinMultiplierActiveTime() {
    return std::clamp(Config().coin_multiplier_active_time, 60, 86400);
}

std::int32_t VessaConfigAccess::GetAutoRestart() { return ZeroOne(Config().auto_restart); }

std::int32_t VessaConfigAccess::GetAndroidRateCarSwitching() { return ZeroOne(Config().android_rate_car_switching); }

bool VessaConfigAccess::GetBigTutorialControls() { return Flag(Config().big_tutorial_controls); }

bool VessaConfigAccess::GetControlsAlwaysVisibleLevel1() { return Flag(Config().controls_always_visible_level1); }

bool VessaConfigAccess::GetDailyRewardEnabled() { return Flag(Config().daily_reward_enabled); }

std::int32_t VessaConfigAccess::GetDailyRewardMinLevel() { return std::clamp(Config().daily_reward_min_level, 0, 100); }

// Every prize must be payable: whole, not negative, and still a 32-bit amount when a video multiplies it.
std::vector<std::int32_t> VessaConfigAccess::GetDailyRewardCoinConfig() {
    constexpr std::string_view key = "daily_reward_coins";
    auto result = ParseRemote<CoinRewards>(key, Config().daily_reward_coins);
    const auto payable = [](std::int32_t amount) {
        // Dividing the limit avoids an overflow in the check itself. For a multiplier of 3 the
        // largest amount would be 715827882, as 715827883 times 3 is 2147483649, just past the
        // 32-bit maximum.
        return amount >= 0 && amount <= std::numeric_limits<std::int32_t>::max() / DAILY_REWARD_VIDEO_MULTIPLIER;
    };
    // One bad entry rejects the whole list, so remote and built-in prizes are not mixed. Mistyped
    // fields are checked separately because a record can parse and still contain them. An empty
    // list passes the amount check.
    if (result && result.MistypedFields().empty() &&
        std::all_of(result.Value().amount.begin(), result.Value().amount.end(), payable)) {
        return std::move(result).Value().amount;
    }
    // A text that did not parse was already reported by ParseRemote, so this warning is kept for
    // records that parsed but hold unusable amounts.
    if (result) {
        engine::Log::Warning("remote value \"" + std::string(key) + "\" holds amounts that cannot be paid (each must be a " +
                             "whole number from 0 to " +
                             std::to_string(std::numeric_limits<std::int32_t>::max() / DAILY_REWARD_VIDEO_MULTIPLIER) +
                             "); the built-in amounts are used");
    }
    return engine::JsonRecord::Read<CoinRewards>(VessaGameConfig::DEFAULT_DAILY_REWARD_COINS).Value().amount;
}

float VessaConfigAccess::GetDailyRewardDelay() { return std::clamp(Config().daily_reward_delay, 1.0f, 5.0f); }

bool VessaConfigAccess::GetDailyRewardClaimFadeout() { return Flag(Config().daily_reward_claim_fadeout); }

std::vector<PremadeLevelSimple> VessaConfigAccess::GetPremadeLevels() {
    return ParseRemoteOr<PremadeLevelsHolder>("premade_levels", Config().premade_levels,
                                              VessaGameConfig::DEFAULT_PREMADE_LEVELS)
        .premades;
}

// There is no built-in list here: none means the text was unreadable, which the caller must tell
// apart from a readable list that is empty.
std::optional<std::vector<std::int32_t>> VessaConfigAccess::GetGroundColorsObject() {
    auto result = ParseRemote<GroundColors>("ground_colors_enabled", Config().ground_colors_enabled);
    if (!result) {
        return std::nullopt;
    }
    return std::move(result).Value().values;
}

// The list keeps the length it was sent with; nothing pads it to the number of stage difficulties,
// so check an index before using it.
std::vector<float> VessaConfigAccess::GetSnowmanConfig() {
    return ParseRemoteOr<SnowmanConfig>("snowman_spawn_chance", Config().snowman_spawn_chance,
                                        VessaGameConfig::DEFAULT_SNOWMAN_SPAWN_CHANCE)
        .probabilities;
}

std::int32_t VessaConfigAccess::GetSnowmanCoinAmount() { return std::clamp(Config().snowman_coin_amount, 0, 1000); }

// Both lists come from the same text, so a failed parse replaces them together. Their lengths are
// not compared with each other.
CoinSpawnerConfig VessaConfigAccess::GetCoinConfig() {
    return ParseRemoteOr<CoinSpawnerConfig>("coin_spawn_chance", Config().coin_spawn_chance,
                                            VessaGameConfig::DEFAULT_COIN_SPAWN_CHANCE);
}

std::int32_t VessaConfigAccess::GetCoinSpawnCounter() { return std::clamp(Config().coin_spawn_counter, 1, 1000); }

bool VessaConfigAccess::GetCoinsSpawnInSpecialLevel() { return Flag(Config().coins_spawn_in_special_level); }

std::int32_t VessaConfigAccess::GetSpecialLevelGoal() {
    // While the stored challenge number is 0 the separate first goal applies. With a first goal of
    // 2 and a later one of 5, the answer changes from 2 to 5 once another number is saved, so ask
    // again instead of keeping it.
    if (PersistentData::LoadSpecialLevelNumber() == 0) {
        return GetSpecialLevelGoalFirst();
    }
    return std::clamp(Config().special_level_goal, 1, 10);
}

std::int32_t VessaConfigAccess::GetSpecialLevelGoalFirst() { return std::clamp(Config().special_level_goal_first, 1, 10); }

// Used to refill the stored lives on the step that reaches the goal; a remote 0 still gives 3.
std::int32_t VessaConfigAccess::GetSpecialLevelLives() { return std::clamp(Config().special_level_lives, 3, 30); }

std::int32_t VessaConfigAccess::GetSpecialLevelDieTimer() { return std::clamp(Config().special_level_die_timer, 5, 86400); }

std::int32_t VessaConfigAccess::GetSpecialLevelLength() { return std::clamp(Config().special_level_length, 1, 10); }

std::vector<PremadeLevelSimple> VessaConfigAccess::GetSpecialPremadeLevels() {
    return ParseRemoteOr<PremadeLevelsHolder>("special_level_premade", Config().special_level_premade,
                                              VessaGameConfig::DEFAULT_SPECIAL_LEVEL_PREMADE)
        .premades;
}

std::int32_t VessaConfigAccess::GetSpecialLevelCoinAmount() {
    return std::clamp(Config().special_level_coin_amount, 0, 100000);
}

// Also guards the challenge writes in PersistentData: while this is off, counters, lives and looks
// keep their stored values, though the challenge level data can still be saved.
bool VessaConfigAccess::GetSpecialLevelEnabled() { return Flag(Config().special_level_enabled); }

bool VessaConfigAccess::GetSpecialLevelCounterEnabled() { return Flag(Config().special_level_counter_enabled); }

bool VessaConfigAccess::GetSpecialLevelPopupEnabled() { return Flag(Config().special_level_popup_enabled); }

bool VessaConfigAccess::GetSpecialLevelContinueEnabled() { return Flag(Config().special_level_continue_enabled); }

bool VessaConfigAccess::GetLevel1SuperTutorialEnabled() { return Flag(Config().level1_super_tutorial); }

bool VessaConfigAccess::GetLevel1RoadMarkingsEnabled() { return Flag(Config().level1_road_markings); }

bool VessaConfigAccess::GetFullScreenTutorialEnabled() { return Flag(Config().fullscreen_tutorial_enabled); }

std::int32_t VessaConfigAccess::GetInterstitialEnableLevel() {
    // Clamping comes before the subtraction, so the result stays between 0 and 4: a remote 3 gives
    // 2, and both 0 and 1 give 0.
    return std::clamp(Config().interstitial_enabled_from_level, 1, 5) - 1;
}
