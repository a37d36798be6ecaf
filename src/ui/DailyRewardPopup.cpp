/*
 * Runs the daily reward popup from opening to payout. Show rebuilds the rows from the template,
 * resets the buttons and plays one sequence: the fade in, today's row, a possible wait for a
 * video, the video button's state and last the buttons themselves. While the popup is active,
 * Update polls for a video and switches the button over when one arrives. A press on either button
 * disables both and passes the claim to DailyReward, with a multiplier if a video was watched.
 * AwardCoins shows the payout and books the return to the main menu.
 */
#include "ui/DailyRewardPopup.h"

#include "levels/AdPlacement.h"
#include "persistence/VessaConfigAccess.h"
#include "pickups/CoinSpawner.h"
#include "platform/ads/AdService.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/DailyReward.h"
#include "ui/CarPreview.h"
#include "ui/DailyRewardItem.h"
#include "ui/UIButton.h"
#include "ui/UIDirector.h"
#include "ui/UIFade.h"
#include "ui/UIObjects.h"
#include "ui/UIPulse.h"
#include "ui/UISound.h"
#include "ui/UITint.h"

namespace {

// The path may go through several levels, as in "Android/Icon". A missing root, child or graphic
// gives null, which RecolorAt skips.
engine::Graphic* GraphicAt(engine::GameObject* root, const char* path) {
    engine::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found ? found->gameObject().GetComponent<engine::Graphic>() : nullptr;
}

void RecolorAt(engine::GameObject* root, const char* path, const glm::vec4& color, float duration) {
    if (engine::Graphic* graphic = GraphicAt(root, path)) {
        UITint::To(*graphic, color, duration);
    }
}

void SetInteractable(engine::GameObject* button, bool on) {
    if (auto* b = button ? button->GetComponent<UIButton>() : nullptr) {
        b->interactable = on;
    }
}

}  // namespace

bool DailyRewardPopup::IsVideoReady() { return engine::Ads().IsRewardedVideoAvailable(AdPlacement::AD_VIDEO_DAILY_REWARD); }

// Without a DailyReward the first row counts as today's. The result indexes items directly, so it
// has to stay within 0 to SLOTS - 1.
int DailyRewardPopup::CurrentSlot() const {
    return context().dailyReward ? context().dailyReward->NextRewardIndex() : 0;
}

bool DailyRewardPopup::IsAdButtonAvailable() const {
    return !context().dailyReward || context().dailyReward->IsNextRewardCoins();
}

void DailyRewardPopup::SetupData() {
    // After an earlier showing the preview may still hang below the last row. It is moved back
    // under the popup before the rows are destroyed, or it would go with them.
    if (carPreview) {
        carPreview->transform().SetParent(&transform(), false);
        carPreview->transform().SetLocalScale(glm::vec3(1.0f));
        carPreview->SetUnlockedPodiumColor(SetupPodium);
        carPreview->ResetCarPositionRotation();
    }
    if (rewardList) {
        for (const auto& child : rewardList->children()) {
            // Switched off first, so an old row is out of sight even if its removal comes later.
            child->SetActive(false);
            UIObjects::Destroy(child.get());
        }
    }
    // The old pointers lead to rows just destroyed. Clearing them also leaves null in the slots
    // the loop below does not reach, for instance when there is no template.
    items.fill(nullptr);
    const DailyReward* reward = context().dailyReward;
    const int slot = CurrentSlot();
    for (int k = 0; k < SLOTS && itemTemplate && rewardList; ++k) {
        auto* item = UIObjects::InstantiateChild(*itemTemplate, *rewardList).GetComponent<DailyRewardItem>();
        items[static_cast<std::size_t>(k)] = item;
        if (!item) {
            continue;
        }
        item->SetCoinAmount(reward ? reward->GetCoinRewardForIndex(k) : DailyReward::FALLBACK_COINS);
        item->SetDayNumber(k + 1);
        // Rows before the current slot have been claimed: with slot 2, days 1 and 2 are ticked and
        // day 3 is today's.
        if (k < slot) {
            item->SetCompleted();
        }
    }
    if (reward && reward->IsLastSlotRewardCar()) {
        SetupCarSlot();
    }
}

// The fifth day shows the prize car, turning on its podium in place of the coins.
void DailyRewardPopup::SetupCarSlot() {
    DailyRewardItem* last = items.back();
    if (!last || !carPreview) {
        return;
    }
    last->SetupCarItem();
    last->carPreview = carPreview;
    if (engine::Transform* attach = last->transform().Find("CarPreviewAttachPoint")) {
        carPreview->transform().SetParent(attach, true);
    }
    carPreview->gameObject().SetActive(true);
    // dailyReward is not tested here because SetupData calls this method only after checking it.
    carPreview->LoadInCar(context().dailyReward->GetCarToBeUnlocked());
    carPreview->SetUnlocked();
    carPreview->MultiplyPodiumScale(CAR_PODIUM_SCALE);
    // Zeroed after the change of parent, so that the preview sits on the row's attach point and
    // not where it was before.
    if (auto* rect = carPreview->gameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = glm::vec2(0.0f);
    }
}

// Sets itself up and plays its own opening, whatever the flag.
void DailyRewardPopup::Show(bool) {
    SetupData();
    UIObjects::SetActive(ButtonWatchAd, IsAdButtonAvailable());
    gameObject().SetActive(true);
    engine::CanvasGroup& g = group();
    // An opening still running from an earlier Show would go on driving the alpha and the buttons,
    // so it is stopped before the starting values are set.
    engine::Tweens().KillByTarget(this);
    engine::Tweens().KillByTarget(&g);
    UIFade::SetInput(g, true);
    g.SetAlpha(0.0f);
    // The buttons start unseen and without input. The last step of the opening gives input back
    // once they have fully faded in.
    if (buttonsGroup) {
        UIFade::Set(*buttonsGroup, 0.0f);
        buttonsGroup->SetInteractable(false);
    }
    SetInteractable(ButtonClaim, true);
    SetInteractable(ButtonWatchAd, true);
    // A wait that was cut short can leave the spinner half visible.
    if (fetchingAdSpinner) {
        engine::Tweens().KillByTarget(fetchingAdSpinner);
        fetchingAdSpinner->color.a = 0.0f;
    }
    AnimateClaimButtonFadeStatus(true);

    engine::SequenceHandle opening = engine::Tweens().Sequence();
    opening.Append(engine::Tweens().To([&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); }, 1.0f, FADE_DURATION))
        .AppendCallback([this] { OnShowFinished(); });
    if (DailyRewardItem* today = items[static_cast<std::size_t>(CurrentSlot())]) {
        opening.Append(today->AnimateToCurrent());
    }
    // WaitForVideo is called now, while the sequence is being put together, so whether the spinner
    // appears is settled at the start. The callback below asks again after the wait, so a video
    // that arrived in the meantime counts.
    opening.Append(WaitForVideo());
    opening.AppendCallback([this] {
        const bool ready = IsVideoReady();
        UIObjects::SetActive(noAdsRotationOnButton, !ready);
        AnimateAdButtonFetchedStatus(ready);
    });
    if (buttonsGroup) {
        engine::CanvasGroup* buttons = buttonsGroup;
        opening.Append(engine::Tweens()
                           .To([buttons] { return buttons->alpha(); }, [buttons](float a) { buttons->SetAlpha(a); }, 1.0f,
                               BUTTONS_FADE)
                           .OnComplete([buttons] { UIFade::SetInput(*buttons, true); }));
    }
    opening.SetTarget(this);
}

// No wait when the video button is not offered or a video is ready; else the spinner for a while.
engine::TweenHandle DailyRewardPopup::WaitForVideo() {
    // The interval is not cut short when a video turns up. With the spinner the step lasts 0.25
    // seconds, the configured delay and another 0.25.
    engine::SequenceHandle wait = engine::Tweens().Sequence();
    if (!IsAdButtonAvailable() || IsVideoReady() || !fetchingAdSpinner) {
        wait.AppendInterval(NO_WAIT);
        return wait;
    }
    wait.Append(UITint::Alpha(*fetchingAdSpinner, 1.0f, SPINNER_FADE))
        .AppendInterval(VessaConfigAccess::GetDailyRewardDelay())
        .Append(UITint::Alpha(*fetchingAdSpinner, 0.0f, SPINNER_FADE));
    return wait;
}

// Changes everything that depends on the video in one place: input, ring, shine, pulse, the yellow
// parts and the plain claim. Changing one of them elsewhere would let them drift apart.
void DailyRewardPopup::AnimateAdButtonFetchedStatus(bool fetched) {
    wasAdFetched = fetched;
    SetInteractable(ButtonWatchAd, fetched);
    UIObjects::SetActive(noAdsRotationOnButton, !fetched);
    UIObjects::SetActive(blik, fetched);
    if (fetched) {
        StartPulse();
    } else {
        StopPulse();
    }
    AnimateYellowParts(!fetched);
    AnimateClaimButtonFadeStatus(fetched);
}

// The plain claim steps back while a video could triple the prize, when the configuration wants it so.
void DailyRewardPopup::AnimateClaimButtonFadeStatus(bool bright) {
    // Fading needs three things at once: the video button is on offer, bright is false and the
    // configuration allows it. A car prize therefore keeps the claim in its normal colours.
    const bool faded = IsAdButtonAvailable() && !bright && VessaConfigAccess::GetDailyRewardClaimFadeout();
    if (auto* face = ButtonClaim ? ButtonClaim->GetComponent<engine::Image>() : nullptr) {
        UITint::To(*face, faded ? ClaimFaded : ClaimNormal, RECOLOR_TIME);
    }
    const glm::vec4 ink = faded ? LabelFaded : glm::vec4(1.0f);
    RecolorAt(ButtonClaim, "Label", ink, RECOLOR_TIME);
    RecolorAt(ButtonClaim, "Outline", ink, RECOLOR_TIME);
}

void DailyRewardPopup::AnimateYellowParts(bool toDark) {
    const glm::vec4 color = toDark ? colorDarkYellow : colorNormalYellow;
    // Both platform icons are recoloured although one of them is inactive, so the platform need
    // not be known here.
    for (const char* part : {"Outline", "Label", "iOS", "Android/Icon", "NoAdsRotation/RotationArea"}) {
        RecolorAt(ButtonWatchAd, part, color, RECOLOR_TIME);
    }
}

void DailyRewardPopup::StartPulse() {
    if (!ButtonWatchAd) {
        return;
    }
    // An inactive handle gets a new beat and a paused one is restarted. One already playing is
    // left alone, so repeated calls do not stack pulses on the button.
    if (!unlockButtonAnim_->IsActive()) {
        *unlockButtonAnim_ = UIPulse::Beat(ButtonWatchAd->transform(), PULSE_REST).SetTarget(this);
    } else if (!unlockButtonAnim_->IsPlaying()) {
        unlockButtonAnim_->Restart();
    }
}

void DailyRewardPopup::StopPulse() {
    // The handle is emptied after the kill, so the next StartPulse builds a new beat.
    unlockButtonAnim_->Kill();
    *unlockButtonAnim_ = engine::TweenHandle();
}

// The state only goes from waiting to ready while the popup is open.
void DailyRewardPopup::Update() {
    // The timer starts at zero, so the first update checks at once and later checks follow a
    // second apart.
    checkAdTimer -= engine::Time::deltaTime();
    if (checkAdTimer > 0.0f) {
        return;
    }
    checkAdTimer = CHECK_INTERVAL;
    const bool waiting = !wasAdFetched || (noAdsRotationOnButton && noAdsRotationOnButton->activeSelf());
    if (waiting && IsVideoReady()) {
        AnimateAdButtonFetchedStatus(true);
    }
}

// Switches both buttons off together, so that pressing one does not leave the other open. Show
// switches them on again.
void DailyRewardPopup::DisableButtons() {
    SetInteractable(ButtonClaim, false);
    SetInteractable(ButtonWatchAd, false);
    StopPulse();
}

void DailyRewardPopup::OnClaimButton() {
    DisableButtons();
    UISound::Play(&Audio::uiClick);
    if (context().dailyReward) {
        context().dailyReward->ClaimCurrentReward(1);
    }
}

// A video closed early still gives the prize, untripled.
void DailyRewardPopup::OnClaimWithAdButton() {
    DisableButtons();
    UISound::Play(&Audio::uiClick);
    // With a car as the next prize there is nothing to multiply, so the claim goes through plainly
    // and no video is shown.
    if (!IsAdButtonAvailable()) {
        if (context().dailyReward) {
            context().dailyReward->ClaimCurrentReward(1);
        }
        return;
    }
    engine::Ads().ShowRewardedVideo(AdPlacement::AD_VIDEO_DAILY_REWARD, [this](bool watched) {
        if (context().dailyReward) {
            context().dailyReward->ClaimCurrentReward(watched ? VIDEO_MULTIPLIER : 1);
        }
    });
}

// Called while the claim is being given, so the current slot is still the one claimed.
void DailyRewardPopup::AwardCoins(int originalAmount, int multiplier) {
    // A plain claim keeps the delay at 0 and returns to the menu after 1.5 seconds. A multiplied
    // one waits 1.2 seconds for the row's animation, so the coins start then and the menu follows
    // at 2.7.
    float delay = 0.0f;
    if (multiplier != 1) {
        if (DailyRewardItem* item = items[static_cast<std::size_t>(CurrentSlot())]) {
            delay = item->AnimateCoinMultiplier(multiplier);
        }
    }
    // Booked now, in the claim's transaction; they fly once the multiplication has been shown.
    if (context().coinSpawner) {
        context().coinSpawner->SpawnUICoins(originalAmount * multiplier, MAX_VISUAL_COINS, delay);
    }
    engine::Delayed().Schedule(
        delay + MAIN_MENU_DELAY,
        [this] {
            if (owner) {
                owner->EnterMainMenu(true);
            }
        },
        true, this);
}

void DailyRewardPopup::Hide(bool with_animation) {
    UIPanel::Hide(with_animation);
    engine::Tweens().KillByTarget(this);
    // The pointer is copied so that the callback reads nothing from the popup. The call is booked
    // under this popup, which lets OnDestroy cancel it.
    CarPreview* preview = carPreview;
    engine::Delayed().Schedule(
        PREVIEW_OFF_DELAY, [preview] { UIObjects::SetActive(preview ? &preview->gameObject() : nullptr, false); }, true,
        this);
}

void DailyRewardPopup::OnDestroy() {
    engine::Tweens().KillByTarget(this);
    engine::Delayed().CancelByTarget(this);
}

void DailyRewardPopup::RemapReferences(const engine::ObjectMap& map) {
    UIPanel::RemapReferences(map);
    carPreview = map.Remap(carPreview);
    ButtonClaim = map.Remap(ButtonClaim);
    ButtonWatchAd = map.Remap(ButtonWatchAd);
    rewardList = map.Remap(rewardList);
    buttonsGroup = map.Remap(buttonsGroup);
    fetchingAdSpinner = map.Remap(fetchingAdSpinner);
    itemTemplate = map.Remap(itemTemplate);
    noAdsRotationOnButton = map.Remap(noAdsRotationOnButton);
    blik = map.Remap(blik);
    // The rows belong to the popup that was copied. SetupData fills the array with the copy's own
    // when it is shown.
    items.fill(nullptr);
}
