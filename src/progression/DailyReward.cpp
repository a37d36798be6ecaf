#include "progression/DailyReward.h"

#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/time/Time.h"
#include "progression/CarUnlockSystem.h"
#include "progression/VessaServerTime.h"
#include "util/SaturatingInt.h"

void DailyReward::Awake() {
    coinRewards.amount = VessaConfigAccess::GetDailyRewardCoinConfig();
    rewardsEnabled = VessaConfigAccess::GetDailyRewardEnabled();
    minLevel = VessaConfigAccess::GetDailyRewardMinLevel();
    data = PersistentData::LoadJsonData<Data>(PersistentData::DATA_DAILY_REWARD);
}

// A damaged record with a negative count still lands on a slot of the cycle.
std::int32_t DailyReward::NextRewardIndex() const {
    // The remainder of a negative number is negative in C++, so the cycle length is added before a
    // second remainder. In a cycle of seven, -1 gives -1, then 6.
    return (data.totalRewardsClaimed % SLOT_COUNT + SLOT_COUNT) % SLOT_COUNT;
}

std::int32_t DailyReward::GetCoinRewardForIndex(std::int32_t index) const {
    // A configured list shorter than the cycle leaves later slots without an amount; those pay
    // FALLBACK_COINS.
    if (index < 0 || index >= static_cast<std::int32_t>(coinRewards.amount.size())) {
        return FALLBACK_COINS;
    }
    return coinRewards.amount[static_cast<std::size_t>(index)];
}

std::optional<CarUpgrade> DailyReward::GetCarUpgradeToUnlock() const {
    if (!collection) {
        return std::nullopt;
    }
    for (const CarUpgrade& car : collection->GetCarsForUnlockType(UNLOCK_TYPE::Weekly)) {
        if (car.unlockRequirement == static_cast<std::int64_t>(data.lastClaimedCarRequirement) + 1) {
            return car;
        }
    }
    return std::nullopt;
}

bool DailyReward::IsLastSlotRewardCar() const { return GetCarUpgradeToUnlock().has_value(); }

const engine::GameObject* DailyReward::GetCarToBeUnlocked() const {
    const std::optional<CarUpgrade> car = GetCarUpgradeToUnlock();
    if (!car || car->carTiers.empty()) {
        return nullptr;
    }
    // Shows the first tier, where a newly unlocked car starts.
    return car->carTiers.front();
}

bool DailyReward::IsNextRewardCoins() const { return !IsLastRewardSlot() || !IsLastSlotRewardCar(); }

bool DailyReward::AreDailyRewardsEnabled() const {
    return rewardsEnabled && PersistentData::LoadLevelNumber() >= minLevel;
}

// The server clock of this run only; a cached configuration's time says nothing about now.
bool DailyReward::HasEnoughTimePassedSinceLastClaim() const {
    return VessaServerTime::IsTimeFresh() &&
           VessaServerTime::GetLiveServerTime() - data.lastClaimTimestamp >
               MIN_TIME_BETWEEN_REWARDS - 1;
}

bool DailyReward::CanClaimNewReward() const {
    if (!AreDailyRewardsEnabled()) {
        return false;
    }
    if (screenRefusesOffer && screenRefusesOffer()) {
        return false;
    }
    return HasEnoughTimePassedSinceLastClaim();
}

void DailyReward::ShowPopup() { OnRewardOffered.Invoke(); }

void DailyReward::ShowPopupIfTimePassed() {
    if (CanClaimNewReward()) {
        ShowPopup();
    }
}

// The offer comes once per showing of the main menu, a second after it, and only while the menu is the
// screen in use: a menu already fading out for the next screen takes no popup over that screen.
void DailyReward::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::J) && CanClaimNewReward()) {
        ShowPopup();
    }
    if (timeToShopPopup <= 0.0f) {
        return;
    }
    timeToShopPopup -= engine::Time::deltaTime();
    if (timeToShopPopup > 0.0f) {
        return;
    }
    if (mainMenuInUse && mainMenuInUse() && CanClaimNewReward()) {
        ShowPopup();
    }
}

// The claim, its coins or prize car and the next prize are stored together: a game closed while the
// coins fly or the shop plays the unlock has the reward already.
void DailyReward::ClaimCurrentReward(std::int32_t multiplier) {
    engine::Prefs().Transaction([&] {
        GiveReward(multiplier);
        SaveCurrentTimestamp();
        Store();
    });
}

void DailyReward::GiveReward(std::int32_t multiplier) {
    const std::int32_t slot = NextRewardIndex();
    const std::optional<CarUpgrade> car = IsLastRewardSlot() ? GetCarUpgradeToUnlock() : std::nullopt;
    if (car) {
        data.lastClaimedCarRequirement = SaturatingInt::Add(data.lastClaimedCarRequirement, 1);
        OnCarRewarded.Invoke(car->name);
        if (collection) {
            collection->UnlockAndSelectCar(car->name, false);
        }
    } else {
        OnCoinsRewarded.Invoke(GetCoinRewardForIndex(slot), multiplier);
    }
    // A hand-edited record may hold the top count already.
    data.totalRewardsClaimed = SaturatingInt::Add(data.totalRewardsClaimed, 1);
}

void DailyReward::SaveCurrentTimestamp() { data.lastClaimTimestamp = VessaServerTime::GetLiveServerTime(); }

void DailyReward::DebugResetDailyTimer() {
    // With the last claim at 0, the elapsed time is the whole server clock value, but a claim
    // still needs a fresh server time.
    data.lastClaimTimestamp = 0;
    Store();
}

void DailyReward::Store() const { PersistentData::SaveJsonData(data, PersistentData::DATA_DAILY_REWARD); }
