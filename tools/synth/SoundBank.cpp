/*
 * Lists the sounds to render, each with a name, a category, a loop flag and a recipe to call, and
 * describes in JSON how the game plays them. The list and the catalogue are joined only by clip
 * names, so both build their numbered names with the same helpers. A category from the list is the
 * key for looking up the loudness its sound should have. Building the list renders nothing; the
 * recipes run when the stored functions are called.
 */
#include "SoundBank.h"

#include <map>
#include <stdexcept>

#include "Recipes.h"

namespace synth {
namespace {

// Variants count from 0 in code but from 1 in names: index 3 of "coin_bounce" becomes
// "coin_bounce_4".
std::string Numbered(const std::string& stem, int index) { return stem + "_" + std::to_string(index + 1); }

std::vector<std::string> NumberedClips(const std::string& stem, int count) {
    std::vector<std::string> clips;
    for (int i = 0; i < count; ++i) {
        clips.push_back(Numbered(stem, i));
    }
    return clips;
}

// Look 2 gives "snow_cut_ice". SnowLookName falls back to "normal" for a value outside the enum,
// so a look without its own case there would share the names of the normal one.
std::string SnowStem(int look) { return std::string("snow_cut_") + SnowLookName(static_cast<SnowLook>(look)); }

// These counts drive both the rendered sounds and the clip lists of the catalogue, so changing one
// here keeps the two in step.
constexpr int kSnowVariants = 3;
// CoinSpawn picks its note from an array of three by variant, so a higher count needs more notes
// there first.
constexpr int kCoinSpawnVariants = 3;
constexpr int kCoinBounceVariants = 4;
// Likewise tied to the five notes in CoinCounter, which DailyCoinsX3 also uses directly with steps
// 0, 2 and 4.
constexpr int kCoinCounterSteps = 5;

// A sound effect of the catalogue, with the fields the game's sound effect records have.
struct Effect {
    std::vector<std::string> clips;
    double volume = 1.0;
    double minDelay = 0.0;
    std::string concurrentLimit = "None";
    int maxConcurrentSounds = 1;
    double sequentialResetTime = 1.0;
    std::string mode = "Random";
};

// The ordered JSON type keeps the keys in the order written here, and the clip vector becomes a
// JSON array.
nlohmann::ordered_json ToJson(const Effect& e) {
    return {{"volume", e.volume},
            {"minDelay", e.minDelay},
            {"concurrentLimit", e.concurrentLimit},
            {"maxConcurrentSounds", e.maxConcurrentSounds},
            {"sequentialResetTime", e.sequentialResetTime},
            {"mode", e.mode},
            {"clips", e.clips}};
}

// The usual settings for an effect with a single clip. Effects with several variants also start
// from it and then replace the clip list and whatever else differs.
Effect One(const std::string& clip, double volume = 1.0, double minDelay = 0.05) {
    Effect e;
    e.clips = {clip};
    e.volume = volume;
    e.minDelay = minDelay;
    e.maxConcurrentSounds = 2;
    e.concurrentLimit = "RestartOldest";
    return e;
}

Effect SnowCutEffect(int look) {
    // Tufts go by the dozen: a few overlapping cuts at most, never twice in the same 50 ms.
    Effect e;
    // The names come from the same stem and count as in Sounds(): look 1 lists "snow_cut_powder_1"
    // to "snow_cut_powder_3".
    e.clips = NumberedClips(SnowStem(look), kSnowVariants);
    e.volume = 0.8;
    e.minDelay = 0.05;
    e.concurrentLimit = "DontPlay";
    e.maxConcurrentSounds = 3;
    e.mode = "RandomNonLast";
    return e;
}

}  // namespace

// Fixed sounds come first, then the snow cuts, then the numbered variants. Recipes without
// parameters are stored directly, while those that take an argument are wrapped in a lambda that
// supplies it.
std::vector<Sound> SoundBank::Sounds() {
    std::vector<Sound> s = {
        {"engine_loop", "engine", true, EngineLoop},
        {"redline_loop", "engine", true, RedlineLoop},
        {"tire_loop", "tire", true, TireLoop},
        {"blowoff", "fx", false, BlowOff},
        {"crash_light", "impact_soft", false, [] { return Crash(0); }},
        {"crash_medium", "impact", false, [] { return Crash(1); }},
        {"crash_heavy", "impact_hard", false, [] { return Crash(2); }},
        {"car_land", "impact_soft", false, Landing},
        {"car_start", "fx", false, CarStart},
        {"snowman_spawn", "fx", false, SnowmanSpawn},
        {"snowman_burst", "fx", false, SnowmanBurst},
        {"magnet_down", "fx", false, MagnetDown},
        {"magnet_up", "fx", false, MagnetUp},
        {"magnet_attach", "fx", false, MagnetAttach},
        {"magnet_release", "fx", false, MagnetRelease},
        {"camera_transition", "fx", false, CameraTransition},
        {"ui_popup", "ui", false, UiPopup},
        {"shop_select", "ui", false, ShopSelect},
        {"shop_locked", "ui", false, ShopLocked},
        {"repair_ratchet", "ui", false, RepairRatchet},
        {"repair_clank", "ui", false, RepairClank},
        {"car_unlock", "jingle", false, CarUnlock},
        {"upgrade", "jingle", false, Upgrade},
        {"daily_item_active", "jingle", false, DailyItemActive},
        {"daily_coins_x3", "jingle", false, DailyCoinsX3},
        {"challenge_start", "jingle", false, ChallengeStart},
        {"stage_completed", "jingle", false, StageCompleted},
        {"final_stage", "jingle", false, FinalStage},
        {"podium_show", "jingle", false, PodiumShow},
        {"confetti_pop", "fx", false, ConfettiPop},
        {"win_jingle", "jingle", false, WinJingle},
        {"lose", "jingle", false, Lose},
        {"music_loop", "music", true, MusicLoop},
    };
    for (int look = 0; look < kSnowLookCount; ++look) {
        for (int v = 0; v < kSnowVariants; ++v) {
            // Look and variant are captured by value because the recipe is called after both loop
            // variables are gone. Six looks with three variants make 18 sounds.
            s.push_back({Numbered(SnowStem(look), v), "snow", false, [=] { return SnowCut(static_cast<SnowLook>(look), v); }});
        }
    }
    // The outer lambda may hold `s` by reference since it is used only inside this function. The
    // inner one outlives it and so copies the variant and the recipe pointer.
    const auto variants = [&](const std::string& stem, const std::string& category, int count, Signal (*recipe)(int)) {
        for (int v = 0; v < count; ++v) {
            s.push_back({Numbered(stem, v), category, false, [=] { return recipe(v); }});
        }
    };
    variants("coin_spawn", "coin", kCoinSpawnVariants, CoinSpawn);
    variants("coin_bounce", "coin", kCoinBounceVariants, CoinBounce);
    // Here the variant is the pitch step, so "coin_counter_1" is the lowest note and
    // "coin_counter_5" the highest.
    variants("coin_counter", "coin", kCoinCounterSteps, CoinCounter);
    // The literal 2 in these three calls must match the one given to NumberedClips for the same
    // stem in Catalogue().
    variants("ui_click", "tick", 2, UiClick);
    variants("shop_tile_jump", "tick", 2, ShopTileJump);
    variants("countdown_tick", "tick", 2, CountdownTick);
    return s;
}

// Every category used in Sounds() needs an entry here. The table is built once, on the first call.
double SoundBank::TargetLoudnessDb(const std::string& category) {
    static const std::map<std::string, double> targets = {
        {"snow", -21.0},        {"tick", -19.0},   {"ui", -17.0},          {"coin", -16.0},
        {"fx", -16.0},          {"jingle", -14.0}, {"impact_soft", -15.0}, {"impact", -12.5},
        {"impact_hard", -10.5}, {"engine", -18.0}, {"tire", -21.0},        {"music", -18.0},
    };
    const auto found = targets.find(category);
    if (found == targets.end()) {
        // A misspelt or new category ends in an exception rather than a default level.
        throw std::invalid_argument("no loudness target for the category \"" + category + "\"");
    }
    return found->second;
}

// Sets up the effects that differ from One() first, then groups all of them into sections. Clip
// names are plain strings that nothing here checks against Sounds(), so renaming a sound means
// changing it in both places.
nlohmann::ordered_json SoundBank::Catalogue() {
    Effect crash;
    crash.clips = {"crash_light", "crash_medium", "crash_heavy"};  // by impact strength: Play(0..2)
    crash.minDelay = 0.1;
    crash.maxConcurrentSounds = 2;
    crash.concurrentLimit = "RestartOldest";
    Effect coinBounce;
    coinBounce.clips = NumberedClips("coin_bounce", kCoinBounceVariants);
    coinBounce.volume = 0.8;
    coinBounce.minDelay = 0.03;
    coinBounce.maxConcurrentSounds = 4;
    coinBounce.concurrentLimit = "RestartOldest";
    coinBounce.mode = "RandomNonLast";
    Effect coinCounter;
    // The order matters: the list runs from the lowest step to the highest.
    coinCounter.clips = NumberedClips("coin_counter", kCoinCounterSteps);  // a quick series climbs the steps
    coinCounter.minDelay = 0.04;
    coinCounter.maxConcurrentSounds = 3;
    coinCounter.concurrentLimit = "RestartOldest";
    coinCounter.sequentialResetTime = 0.6;
    coinCounter.mode = "SequentialAutoReset";
    // The clip name passed here is only a placeholder, replaced on the next line; the call is made
    // for the shared settings. The click, tile jump and tick effects below do the same.
    Effect coinSpawn = One("coin_spawn_1", 0.9, 0.03);
    coinSpawn.clips = NumberedClips("coin_spawn", kCoinSpawnVariants);
    coinSpawn.mode = "RandomNonLast";
    coinSpawn.maxConcurrentSounds = 3;
    Effect click = One("ui_click_1", 1.0, 0.03);
    click.clips = NumberedClips("ui_click", 2);
    click.mode = "RandomNonLast";
    // An explicit 0.0 removes the 0.05 minimum delay that One() would otherwise set.
    Effect tileJump = One("shop_tile_jump_1", 1.0, 0.0);
    tileJump.clips = NumberedClips("shop_tile_jump", 2);
    tileJump.mode = "RandomNonLast";
    Effect tick = One("countdown_tick_1", 1.0, 0.1);
    tick.clips = NumberedClips("countdown_tick", 2);
    tick.mode = "SequentialAutoReset";
    tick.sequentialResetTime = 1.5;

    // A braced list of pairs that each begin with a string becomes a JSON object, so every entry
    // must keep the form of key and value. "grassCut" holds the effect of look 0, the normal snow,
    // which also appears first in snowLooks.
    nlohmann::ordered_json effects = {
        {"grassCut", ToJson(SnowCutEffect(0))},
        {"carCrashDefault", ToJson(crash)},
        {"uiClick", ToJson(click)},
        {"carStart", ToJson(One("car_start"))},
        {"carLand", ToJson(One("car_land"))},
        {"win", ToJson(One("win_jingle"))},
        {"lose", ToJson(One("lose"))},
        {"shopCarLocked", ToJson(One("shop_locked"))},
        {"shopCarSelect", ToJson(One("shop_select"))},
        {"podiumShow", ToJson(One("podium_show"))},
        {"continueRepair1", ToJson(One("repair_ratchet"))},
        {"continueRepair2", ToJson(One("repair_clank"))},
        {"stageCompleted", ToJson(One("stage_completed"))},
        {"finalStage", ToJson(One("final_stage"))},
        {"coinSpawn", ToJson(coinSpawn)},
        {"coinBounce", ToJson(coinBounce)},
        {"coinCounter", ToJson(coinCounter)},
        {"snowmanSpawn", ToJson(One("snowman_spawn"))},
        {"snowmanDestroyed", ToJson(One("snowman_burst"))},
        {"carUnlock", ToJson(One("car_unlock"))},
        {"shopTileRandomJump", ToJson(tileJump)},
        {"upgradeSound", ToJson(One("upgrade"))},
        {"dailyRewardItemActive", ToJson(One("daily_item_active"))},
        {"dailyRewardCoinsX3", ToJson(One("daily_coins_x3"))},
    };
    nlohmann::ordered_json stageAnimator = {
        {"cameraTransition", ToJson(One("camera_transition"))},
        {"magnetAttachCar", ToJson(One("magnet_attach"))},
        {"magnetReleaseCar", ToJson(One("magnet_release"))},
        {"magnetDown", ToJson(One("magnet_down"))},
        {"magnetUp", ToJson(One("magnet_up"))},
    };
    // Starts as an explicit array so that each push appends one object, in the order of the enum.
    nlohmann::ordered_json snowLooks = nlohmann::ordered_json::array();
    for (int look = 0; look < kSnowLookCount; ++look) {
        snowLooks.push_back({{"look", SnowLookName(static_cast<SnowLook>(look))}, {"hitEffect", ToJson(SnowCutEffect(look))}});
    }
    // The three loops are given as bare clip names; only the blow-off is a full effect record with
    // volume and delay.
    nlohmann::ordered_json car = {
        {"EngineSound", "engine_loop"},
        {"TireSound", "tire_loop"},
        {"EngineRedlineSound", "redline_loop"},
        {"blowoffSound", ToJson(One("blowoff", 0.9, 0.2))},
    };
    nlohmann::ordered_json extra = {
        {"uiPopup", ToJson(One("ui_popup"))},
        {"challengeStart", ToJson(One("challenge_start"))},
        {"countdownTick", ToJson(tick)},
        {"confettiPop", ToJson(One("confetti_pop"))},
    };
    // The music entry has its own small form, with clip, volume and loop flag instead of the
    // effect fields.
    return {{"version", 1},
            {"effects", effects},
            {"stageAnimator", stageAnimator},
            {"snowLooks", snowLooks},
            {"car", car},
            {"extra", extra},
            {"music", {{"clip", "music_loop"}, {"volume", 0.7}, {"loop", true}}}};
}

}  // namespace synth
