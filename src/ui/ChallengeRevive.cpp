/*
 * Trades a rewarded video for a full set of challenge lives.
 */
#include "ui/ChallengeRevive.h"

#include "levels/AdPlacement.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/ads/AdService.h"

bool ChallengeRevive::Available() {
    return engine::Ads().IsRewardedVideoAvailable(AdPlacement::AD_VIDEO_CHALLENGE_RESPAWN);
}

void ChallengeRevive::Offer(std::function<void()> play) {
    if (!Available()) {
        return;
    }
    // `play` is moved into the callback, which keeps it alive after Offer has returned.
    engine::Ads().ShowRewardedVideo(AdPlacement::AD_VIDEO_CHALLENGE_RESPAWN, [play = std::move(play)](bool watched) {
        if (!watched) {
            return;
        }
        // Saved before `play` runs, so whatever it starts finds the lives refilled.
        PersistentData::SaveSpecialLevelLives(VessaConfigAccess::GetSpecialLevelLives());
        play();
    });
}
