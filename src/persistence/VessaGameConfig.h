/*
 * Holds the built-in value of each remote setting together with the table that ties it to its
 * remote key. A fresh object already carries the defaults through its member initializers, and
 * FromValues lays the remote values over them. Numbers are kept raw here; their limits live in
 * VessaConfigAccess, so a field can hold a value the game never sees. Structured settings are kept
 * as JSON text and parsed later, by the accessors.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/records/RecordField.h"

// Every remotely tunable value, one field per remote key in key order. Keys the remote side does
// not send keep these defaults. Game code reads the values through VessaConfigAccess, never directly.
struct VessaGameConfig {
    // Serves twice: as the initial value of daily_reward_coins and as the text the accessor parses
    // when the remote one is unreadable. It has to stay valid for CoinRewards, because that second
    // parse is used without a check.
    static constexpr std::string_view DEFAULT_DAILY_REWARD_COINS = "{\"amount\":[50,100,150,250,350]}";
    // Eight switches, all on. This is only the field's initial value: an unreadable remote text
    // gives no list rather than this one.
    static constexpr std::string_view DEFAULT_GROUND_COLORS_ENABLED = "{\"values\":[1,1,1,1,1,1,1,1]}";
    // Six equal chances of 0.001, about one snowman in 1000 cleared tufts. The entry is picked by
    // stage difficulty, so the position in the list matters.
    static constexpr std::string_view DEFAULT_SNOWMAN_SPAWN_CHANCE =
        "{\"probabilities\":[0.001,0.001,0.001,0.001,0.001,0.001]}";
    static constexpr std::string_view DEFAULT_COIN_SPAWN_CHANCE =
        "{\"probabilities\":[0.015,0.015,0.015,0.015,0.015,0.015], \"increasePerSnow\":[0.0,0.0,0.0,0.0,0.0,0.0]}";
    // The first 20 levels; entry n is level index n.
    static constexpr std::string_view DEFAULT_PREMADE_LEVELS =
        "{\"premades\":["
        "{\"stageIds\":[300,301]},{\"stageIds\":[302,0]},{\"stageIds\":[1,100]},{\"stageIds\":[2,101]},"
        "{\"stageIds\":[3,102,103]},{\"stageIds\":[4,104,105]},{\"stageIds\":[5,106,107]},{\"stageIds\":[6,108,109]},"
        "{\"stageIds\":[7,110,111]},{\"stageIds\":[8,112,113]},{\"stageIds\":[9,114,200]},{\"stageIds\":[10,116,204]},"
        "{\"stageIds\":[11,117,205,118]},{\"stageIds\":[12,119,102,208]},{\"stageIds\":[13,120,100,210]},"
        "{\"stageIds\":[14,115,215,106]},{\"stageIds\":[15,108,219,107]},{\"stageIds\":[0,109,111,201]},"
        "{\"stageIds\":[1,112,202,114]},{\"stageIds\":[2,116,119,203]}"
        "]}\n";
    // The first 10 challenges; entry n is challenge number n.
    static constexpr std::string_view DEFAULT_SPECIAL_LEVEL_PREMADE =
        "{\"premades\": ["
        "{\"stageIds\": [3010], \"snowType\": 1}, {\"stageIds\": [3005], \"snowType\": 2}, "
        "{\"stageIds\": [3037], \"snowType\": 3}, {\"stageIds\": [3038], \"snowType\": 4}, "
        "{\"stageIds\": [3000], \"snowType\": 5}, {\"stageIds\": [3006], \"snowType\": 1}, "
        "{\"stageIds\": [3028], \"snowType\": 2}, {\"stageIds\": [3035], \"snowType\": 3}, "
        "{\"stageIds\": [3021], \"snowType\": 4}, {\"stageIds\": [3030], \"snowType\": 5}"
        "]}";

    std::int32_t none = -1;
    std::int32_t car_id = 0;
    // Music is off by default and sound is on. Both are integers used as switches; the accessors
    // reduce them to 0 or 1, so a remote 2 counts as 1.
    std::int32_t music_on = 0;
    std::int32_t sound_on = 1;
    std::int32_t progress_bar = 0;
    // Equal to the accessor's lower bound, so a remote value can move the start later but not
    // earlier: 8 is served as 11, 30 as 30.
    std::int32_t hard_stages_from_level = 11;
    std::int32_t diff_change_threshold = 3;
    // 1 is also the smallest value served, so remote values can raise this, up to 10, but not
    // lower it.
    std::int32_t max_stage_count = 1;
    std::int32_t upgrade_available_from_level = 3;
    float car_top_speed = 17.0f;
    std::int32_t control_type = 0;
    // Off here, yet ClosestSnowArrow still turns its arrow on in special levels, whatever this
    // switch says.
    std::int32_t closest_snow_arrow = 0;
    // Compared with a squared distance, so 1000 stands for about 31.6 units, beyond which the
    // arrow begins to fade in. Doubling the real distance would take four times the value, and the
    // accessor stops at 1200.
    float closest_snow_arrow_distance = 1000.0f;
    float stage_scale = 1.0f;
    std::int32_t destroy_obstacles = 0;
    std::int32_t borders_only_red = 0;
    std::int32_t continue_count = 2;
    std::int32_t min_level_for_continue = 2;
    std::int32_t min_stage_for_continue = 1;
    std::int32_t rate_us_after_level = 2;
    float road_markings_opacity = 1.0f;
    // This and the three delays after it are served between 0 and 10; 0 is kept, and -1 becomes 0.
    float continue_no_thanks_delay = 2.0f;
    float upgrade_no_thanks_delay = 3.0f;
    float get_new_car_next_delay = 2.0f;
    float android_rate_close_delay = 3.0f;
    // Served between 25 and 5000. The switch and the maximum that follow are separate keys, so a
    // remote change to one leaves the others at their defaults.
    std::int32_t car_price_base = 75;
    std::int32_t car_price_incr_enabled = 1;
    // -1 stands for no maximum and passes the accessor unchanged. 0 does not mean the same: it is
    // raised to 25 and so becomes a real maximum.
    std::int32_t car_price_max = -1;
    std::int32_t car_price_service_base = 250;
    std::int32_t car_price_service_incr_enabled = 1;
    std::int32_t car_price_service_max = -1;
    // Already at the accessor's minimum; remote values can raise it to 250, and 10 is served as
    // 25.
    std::int32_t video_extra_coins = 25;
    std::int32_t coin_multiplier_active_time = 25;
    std::int32_t auto_restart = 0;
    std::int32_t android_rate_car_switching = 0;
    std::int32_t big_tutorial_controls = 1;
    std::int32_t controls_always_visible_level1 = 1;
    std::int32_t daily_reward_enabled = 1;
    std::int32_t daily_reward_min_level = 1;
    // A string that holds JSON, not a nested object: a real JSON object under this key has the
    // wrong type and leaves the default in place. The text itself is checked when the accessor
    // parses it.
    std::string daily_reward_coins{DEFAULT_DAILY_REWARD_COINS};
    float daily_reward_delay = 3.0f;
    std::int32_t daily_reward_claim_fadeout = 1;
    std::string premade_levels{DEFAULT_PREMADE_LEVELS};
    std::string ground_colors_enabled{DEFAULT_GROUND_COLORS_ENABLED};
    std::string snowman_spawn_chance{DEFAULT_SNOWMAN_SPAWN_CHANCE};
    std::int32_t snowman_coin_amount = 20;
    std::string coin_spawn_chance{DEFAULT_COIN_SPAWN_CHANCE};
    std::int32_t coin_spawn_counter = 100;
    std::int32_t coins_spawn_in_special_level = 1;
    // Applies once the saved challenge number is no longer 0; until then special_level_goal_first
    // is used. The two are equal by default, so the split shows only when the remote side changes
    // one of them.
    std::int32_t special_level_goal = 5;
    std::int32_t special_level_goal_first = 5;
    // The accessor's minimum too: a remote 1 is served as 3, a remote 40 as 30.
    std::int32_t special_level_lives = 3;
    std::int32_t special_level_die_timer = 20;
    std::int32_t special_level_length = 1;
    std::string special_level_premade{DEFAULT_SPECIAL_LEVEL_PREMADE};
    std::int32_t special_level_coin_amount = 250;
    std::int32_t special_level_enabled = 1;
    std::int32_t special_level_counter_enabled = 0;
    std::int32_t special_level_popup_enabled = 1;
    std::int32_t special_level_continue_enabled = 1;
    std::int32_t level1_super_tutorial = 1;
    std::int32_t level1_road_markings = 1;
    std::int32_t fullscreen_tutorial_enabled = 0;
    // Counted from 1 here, while the accessor answers with an index counted from 0: 3 becomes
    // index 2.
    std::int32_t interstitial_enabled_from_level = 3;

    // The configuration from the remote key/value object; a value of the wrong JSON type keeps
    // its default and is reported with one warning naming the key.
    static VessaGameConfig FromValues(const nlohmann::json& values);

    // Pairs each remote key with the member it fills. A new setting needs both a member and an
    // entry here, otherwise its key is not read and the member keeps its default. Keys are plain
    // strings, so renaming a member does not rename its key, and the key must stay as the remote
    // side sends it.
    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("none", &VessaGameConfig::none),
            engine::Field("car_id", &VessaGameConfig::car_id),
            engine::Field("music_on", &VessaGameConfig::music_on),
            engine::Field("sound_on", &VessaGameConfig::sound_on),
            engine::Field("progress_bar", &VessaGameConfig::progress_bar),
            engine::Field("hard_stages_from_level", &VessaGameConfig::hard_stages_from_level),
            engine::Field("diff_change_threshold", &VessaGameConfig::diff_change_threshold),
            engine::Field("max_stage_count", &VessaGameConfig::max_stage_count),
            engine::Field("upgrade_available_from_level", &VessaGameConfig::upgrade_available_from_level),
            engine::Field("car_top_speed", &VessaGameConfig::car_top_speed),
            engine::Field("control_type", &VessaGameConfig::control_type),
            engine::Field("closest_snow_arrow", &VessaGameConfig::closest_snow_arrow),
            engine::Field("closest_snow_arrow_distance", &VessaGameConfig::closest_snow_arrow_distance),
            engine::Field("stage_scale", &VessaGameConfig::stage_scale),
            engine::Field("destroy_obstacles", &VessaGameConfig::destroy_obstacles),
            engine::Field("borders_only_red", &VessaGameConfig::borders_only_red),
            engine::Field("continue_count", &VessaGameConfig::continue_count),
            engine::Field("min_level_for_continue", &VessaGameConfig::min_level_for_continue),
            engine::Field("min_stage_for_continue", &VessaGameConfig::min_stage_for_continue),
            engine::Field("rate_us_after_level", &VessaGameConfig::rate_us_after_level),
            engine::Field("road_markings_opacity", &VessaGameConfig::road_markings_opacity),
            engine::Field("continue_no_thanks_delay", &VessaGameConfig::continue_no_thanks_delay),
            engine::Field("upgrade_no_thanks_delay", &VessaGameConfig::upgrade_no_thanks_delay),
            engine::Field("get_new_car_next_delay", &VessaGameConfig::get_new_car_next_delay),
            engine::Field("android_rate_close_delay", &VessaGameConfig::android_rate_close_delay),
            engine::Field("car_price_base", &VessaGameConfig::car_price_base),
            engine::Field("car_price_incr_enabled", &VessaGameConfig::car_price_incr_enabled),
            engine::Field("car_price_max", &VessaGameConfig::car_price_max),
            engine::Field("car_price_service_base", &VessaGameConfig::car_price_service_base),
            engine::Field("car_price_service_incr_enabled", &VessaGameConfig::car_price_service_incr_enabled),
            engine::Field("car_price_service_max", &VessaGameConfig::car_price_service_max),
            engine::Field("video_extra_coins", &VessaGameConfig::video_extra_coins),
            engine::Field("coin_multiplier_active_time", &VessaGameConfig::coin_multiplier_active_time),
            engine::Field("auto_restart", &VessaGameConfig::auto_restart),
            engine::Field("android_rate_car_switching", &VessaGameConfig::android_rate_car_switching),
            engine::Field("big_tutorial_controls", &VessaGameConfig::big_tutorial_controls),
            engine::Field("controls_always_visible_level1", &VessaGameConfig::controls_always_visible_level1),
            engine::Field("daily_reward_enabled", &VessaGameConfig::daily_reward_enabled),
            engine::Field("daily_reward_min_level", &VessaGameConfig::daily_reward_min_level),
            engine::Field("daily_reward_coins", &VessaGameConfig::daily_reward_coins),
            engine::Field("daily_reward_delay", &VessaGameConfig::daily_reward_delay),
            engine::Field("daily_reward_claim_fadeout", &VessaGameConfig::daily_reward_claim_fadeout),
            engine::Field("premade_levels", &VessaGameConfig::premade_levels),
            engine::Field("ground_colors_enabled", &VessaGameConfig::ground_colors_enabled),
            engine::Field("snowman_spawn_chance", &VessaGameConfig::snowman_spawn_chance),
            engine::Field("snowman_coin_amount", &VessaGameConfig::snowman_coin_amount),
            engine::Field("coin_spawn_chance", &VessaGameConfig::coin_spawn_chance),
            engine::Field("coin_spawn_counter", &VessaGameConfig::coin_spawn_counter),
            engine::Field("coins_spawn_in_special_level", &VessaGameConfig::coins_spawn_in_special_level),
            engine::Field("special_level_goal", &VessaGameConfig::special_level_goal),
            engine::Field("special_level_goal_first", &VessaGameConfig::special_level_goal_first),
            engine::Field("special_level_lives", &VessaGameConfig::special_level_lives),
            engine::Field("special_level_die_timer", &VessaGameConfig::special_level_die_timer),
            engine::Field("special_level_length", &VessaGameConfig::special_level_length),
            engine::Field("special_level_premade", &VessaGameConfig::special_level_premade),
            engine::Field("special_level_coin_amount", &VessaGameConfig::special_level_coin_amount),
            engine::Field("special_level_enabled", &VessaGameConfig::special_level_enabled),
            engine::Field("special_level_counter_enabled", &VessaGameConfig::special_level_counter_enabled),
            engine::Field("special_level_popup_enabled", &VessaGameConfig::special_level_popup_enabled),
            engine::Field("special_level_continue_enabled", &VessaGameConfig::special_level_continue_enabled),
            engine::Field("level1_super_tutorial", &VessaGameConfig::level1_super_tutorial),
            engine::Field("level1_road_markings", &VessaGameConfig::level1_road_markings),
            engine::Field("fullscreen_tutorial_enabled", &VessaGameConfig::fullscreen_tutorial_enabled),
            engine::Field("interstitial_enabled_from_level", &VessaGameConfig::interstitial_enabled_from_level)};
    }
};
