#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "platform/events/Event.h"
#include "platform/records/RecordField.h"
#include "platform/scene/Component.h"
#include "progression/CarUpgrade.h"
#include "persistence/CoinRewards.h"

namespace engine {
class GameObject;
}

class CarUnlockSystem;

// A prize at most once per 20 hours of server time, in a cycle of five slots: four coin amounts and a
// fifth that hands out the next prize car when one is left, coins otherwise. The offer opens by itself a
// second after the main menu shows, and only when this run's server time can be trusted.
class DailyReward : public engine::Behaviour<DailyReward> {
public:
    // The stored record.
    struct Data {
        std::int32_t totalRewardsClaimed = 0;
        std::int64_t lastClaimTimestamp = 0;  // server seconds; 0 = never
        std::int32_t lastClaimedCarRequirement = 0;

        static constexpr auto Fields() {
            return std::tuple{engine::Field("totalRewardsClaimed", &Data::totalRewardsClaimed),
                              engine::Field("lastClaimTimestamp", &Data::lastClaimTimestamp),
                              engine::Field("lastClaimedCarRequirement", &Data::lastClaimedCarRequirement)};
        }
    };

    static constexpr std::int32_t MIN_TIME_BETWEEN_REWARDS = 72000;
    static constexpr std::int32_t SLOT_COUNT = 5;
    static constexpr std::int32_t CAR_SLOT = SLOT_COUNT - 1;
    // What a slot beyond the configured list pays.
    static constexpr std::int32_t FALLBACK_COINS = 100;

    Data data;
    bool rewardsEnabled = true;
    CoinRewards coinRewards;
    std::int32_t minLevel = 1;
    float timeToShopPopup = -1.0f;

    // The offer opens.
    engine::Event<> OnRewardOffered;
    // A claim handed out the pending prize car (by name) or coins (the slot's amount and the multiplier).
    engine::Event<const std::string&> OnCarRewarded;
    engine::Event<std::int32_t, std::int32_t> OnCoinsRewarded;
    // What the screens say about now; the screens set them. Unset, no screen stands in the way and the
    // main menu is not in use.
    std::function<bool()> screenRefusesOffer;  // a screen that takes no offer (the garage) shows
    std::function<bool()> mainMenuInUse;       // the main menu is the screen in use, not fading out
    // Handed by the wiring step: the collection the prize cars come from.
    CarUnlockSystem* collection = nullptr;

    // The slot (0..4) of the next prize.
    std::int32_t NextRewardIndex() const;

    // Gives the current slot's prize (coins times `multiplier`, or the pending car), stamps and stores.
    void ClaimCurrentReward(std::int32_t multiplier);
    std::int32_t GetCoinRewardForIndex(std::int32_t index) const;
    std::int32_t GetTotalRewardsClaimed() const { return data.totalRewardsClaimed; }
    // A prize car is left to hand out.
    bool IsLastSlotRewardCar() const;
    // The pending car's tier-1 template; null when none is pending.
    const engine::GameObject* GetCarToBeUnlocked() const;
    bool IsNextRewardCoins() const;
    void ShowPopupIfTimePassed();
    void DebugResetDailyTimer();
    bool CanClaimNewReward() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsLastRewardSlot() const { return NextRewardIndex() == CAR_SLOT; }
    void ShowPopup();
    bool HasEnoughTimePassedSinceLastClaim() const;
    bool AreDailyRewardsEnabled() const;
    void SaveCurrentTimestamp();
    void GiveReward(std::int32_t multiplier);
    std::optional<CarUpgrade> GetCarUpgradeToUnlock() const;
    void Store() const;
};
