#pragma once
#include <array>

#include <glm/glm.hpp>

#include "persistence/VessaConfigAccess.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/tween/TweenHandle.h"
#include "ui/UIPanel.h"

class CarPreview;
class DailyRewardItem;

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

// The daily reward's offer: the five days of the cycle (the claimed ones ticked, today's brought to life,
// the fifth with its prize car when one is left) and two ways to claim, as it is or through a rewarded video
// that triples coins. While no video is ready the video button waits, dimmed, and is checked every second.
class DailyRewardPopup : public engine::Behaviour<DailyRewardPopup, UIPanel> {
public:
    static constexpr int SLOTS = 5;
    static constexpr float BUTTONS_FADE = 0.5f;
    static constexpr float SPINNER_FADE = 0.25f;
    static constexpr float NO_WAIT = 0.01f;
    static constexpr float RECOLOR_TIME = 0.01f;
    static constexpr float CHECK_INTERVAL = 1.0f;
    static constexpr float PREVIEW_OFF_DELAY = 0.05f;
    static constexpr float MAIN_MENU_DELAY = 1.5f;
    static constexpr float CAR_PODIUM_SCALE = 0.8f;
    static constexpr float PULSE_REST = 2.5f;
    static constexpr int MAX_VISUAL_COINS = 100;
    static constexpr int VIDEO_MULTIPLIER = VessaConfigAccess::DAILY_REWARD_VIDEO_MULTIPLIER;
    static inline const glm::vec4 ClaimNormal{29.0f / 255.0f, 149.0f / 255.0f, 216.0f / 255.0f, 1.0f};
    static inline const glm::vec4 ClaimFaded{0.0f, 92.0f / 255.0f, 175.0f / 255.0f, 1.0f};
    static inline const glm::vec4 LabelFaded{0.43204877f, 0.6050759f, 0.6886792f, 1.0f};
    static inline const glm::vec4 SetupPodium{41.0f / 255.0f, 92.0f / 255.0f, 161.0f / 255.0f, 1.0f};

    CarPreview* carPreview = nullptr;
    engine::GameObject* ButtonClaim = nullptr;
    engine::GameObject* ButtonWatchAd = nullptr;
    engine::GameObject* rewardList = nullptr;
    engine::CanvasGroup* buttonsGroup = nullptr;
    engine::Image* fetchingAdSpinner = nullptr;
    engine::GameObject* itemTemplate = nullptr;
    std::array<DailyRewardItem*, SLOTS> items{};
    engine::GameObject* noAdsRotationOnButton = nullptr;
    engine::GameObject* blik = nullptr;
    glm::vec4 colorNormalYellow{1.0f};
    glm::vec4 colorDarkYellow{1.0f};
    bool wasAdFetched = false;
    bool debugIsAdFetched = false;
    float checkAdTimer = 0.0f;

    void Show(bool with_animation) override;
    void Hide(bool with_animation) override;
    void OnClaimButton();
    void OnClaimWithAdButton();
    void AwardCoins(int originalAmount, int multiplier);
    // Coins can still be claimed (a car prize takes only the plain claim).
    bool IsAdButtonAvailable() const;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetupData();
    void SetupCarSlot();
    engine::TweenHandle WaitForVideo();
    void AnimateAdButtonFetchedStatus(bool fetched);
    void AnimateClaimButtonFadeStatus(bool bright);
    void AnimateYellowParts(bool toDark);
    void StartPulse();
    void StopPulse();
    void DisableButtons();
    static bool IsVideoReady();
    int CurrentSlot() const;

    engine::FreshOnCopy<engine::TweenHandle> unlockButtonAnim_;
};
