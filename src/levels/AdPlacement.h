#pragma once

// The advert placement names the game asks the ad service for; analytics reports them as they are.
class AdPlacement {
public:
    static constexpr const char* AD_INTERSTITIAL_GAME_OVER = "ad_interstitial_game_over";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_COMPLETED = "ad_interstitial_level_completed";
    static constexpr const char* AD_INTERSTITIAL_STAGE_COMPLETE = "ad_interstitial_stage_completed";
    static constexpr const char* AD_VIDEO_CONTINUE_GAME = "ad_rewarded_continue_game";
    static constexpr const char* AD_VIDEO_CONTINUE_GAME_TWO = "ad_rewarded_continue_game_two";
    static constexpr const char* AD_VIDEO_UPGRADE_CAR = "ad_rewarded_upgrade_car";
    static constexpr const char* AD_VIDEO_EXTRA_COINS = "ad_rewarded_extra_coins";
    static constexpr const char* AD_VIDEO_CHALLENGE_RESPAWN = "ad_rewarded_challenge_respawn";
    static constexpr const char* AD_VIDEO_DAILY_REWARD = "ad_rewarded_daily_reward";
};
