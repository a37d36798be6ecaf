/*
 * Drives one row of the daily reward list. The popup fills the row with a coin amount and a day
 * number, marks it as claimed or turns it into the car row, and later starts one of two
 * animations: today's row coming to life, or the coin figure being multiplied. SetCoinAmount has
 * to come before the multiplication, which works from the amount stored there. SetupCarItem and
 * the assignment of carPreview have to come before AnimateToCurrent, which picks its scales and
 * car effects from them.
 */
#include "ui/DailyRewardItem.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "snow/HapticFeedback.h"
#include "ui/CarPreview.h"
#include "ui/UIObjects.h"
#include "ui/UISound.h"
#include "ui/UITint.h"

namespace {

// Holds the transform by reference, so it must outlive the tween.
engine::TweenHandle ScaleTo(engine::Transform& t, float scale, float duration, engine::Ease ease) {
    return engine::Tweens()
        .To([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, glm::vec3(scale), duration)
        .SetEase(ease);
}

}  // namespace

void DailyRewardItem::SetCompleted() {
    if (canvasGroup) {
        canvasGroup->SetAlpha(COMPLETED_ALPHA);
    }
    UIObjects::SetActive(checkmark, true);
}

// Keeps the number as well as the text, since AnimateCoinMultiplier computes from it later: 50
// with a multiplier of 3 is shown as 150.
void DailyRewardItem::SetCoinAmount(int amount) {
    coinAmount_ = amount;
    if (coinLabel) {
        coinLabel->text = std::to_string(amount);
    }
}

void DailyRewardItem::SetDayNumber(int day) {
    engine::Transform* number = dayArea ? dayArea->transform().Find("Number") : nullptr;
    if (auto* text = number ? number->gameObject().GetComponent<engine::Text>() : nullptr) {
        text->text = std::to_string(day);
    }
}

void DailyRewardItem::SetupCarItem() {
    isCarItem = true;
    if (coinRewardContainer) {
        // The parent holds the coin icon beside the amount, so hiding it removes both.
        UIObjects::SetActive(coinRewardContainer->gameObject().parent(), false);
    }
    // Scales the current height, so a second call on the same row would stretch it again: 150
    // becomes 225, then 337.5.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->sizeDelta.y *= CAR_HEIGHT;
    }
    if (dayArea && dayAreaSpriteBig) {
        dayArea->sprite = dayAreaSpriteBig;
    }
    if (rewardArea && rewardAreaSpriteBig) {
        rewardArea->sprite = rewardAreaSpriteBig;
    }
}

engine::TweenHandle DailyRewardItem::Recolor(engine::Image* image, const glm::vec4& color) {
    return image ? UITint::To(*image, color, COLOR_TIME).SetEase(engine::Ease::InSine) : engine::TweenHandle();
}

// A dip, a bounce and a settle; the colours turn to today's on the way up. The car entry dips less and its
// car starts turning on a brighter podium.
engine::TweenHandle DailyRewardItem::AnimateToCurrent() {
    engine::Transform& t = transform();
    const float dip = isCarItem ? 0.9f : 0.8f;
    const float rise = isCarItem ? 1.1f : 1.26f;
    engine::SequenceHandle scale = engine::Tweens().Sequence();
    scale.Append(ScaleTo(t, dip, DIP_TIME, engine::Ease::OutQuad))
        .Append(ScaleTo(t, rise, RISE_TIME, engine::Ease::InQuad))
        .Append(ScaleTo(t, 1.0f, SETTLE_TIME, engine::Ease::OutQuad));
    engine::SequenceHandle current = engine::Tweens().Sequence();
    current.AppendCallback([this] {
        UISound::Play(&Audio::dailyRewardItemActive);
        if (isCarItem && carPreview) {
            carPreview->SetUnlockedPodiumColor(ActivePodium);
            carPreview->SetUnlocked();
            carPreview->spinning = true;
        }
    });
    current.Append(scale).AppendCallback([] { HapticFeedback::Emit(1); });
    // Placed at 0.35 seconds, where the dip ends, so the colours run beside the rise and the
    // settle. They are done at 0.6, just before the scale comes to rest at 0.65.
    current.InsertCallback(DIP_TIME, [this] {
        Recolor(dayArea, activeDayAreaColor);
        Recolor(rewardArea, activeRewardAreaColor);
        if (coinLabel) {
            UITint::To(*coinLabel, activeLabelColor, COLOR_TIME).SetEase(engine::Ease::InSine);
        }
    });
    current.SetTarget(this);
    return current;
}

// Squeezed, counted up, then burst out and back.
float DailyRewardItem::AnimateCoinMultiplier(int multiplier) {
    UISound::Play(&Audio::dailyRewardCoinsX3);
    // With no container nothing moves, but the full time is still returned, so the caller's timing
    // stays the same.
    if (!coinRewardContainer) {
        return MULTIPLY_TIME;
    }
    // In for 0.6 seconds, out for 0.2 and back for 0.4, which adds up to the 1.2 returned. The
    // figure changes at its smallest, between squeeze and burst.
    engine::Transform& t = coinRewardContainer->transform();
    engine::Tweens()
        .Sequence()
        .Append(ScaleTo(t, 0.5f, SQUEEZE_TIME, engine::Ease::InQuart))
        .AppendCallback([this, multiplier] {
            if (coinLabel) {
                coinLabel->text = std::to_string(coinAmount_ * multiplier);
            }
            HapticFeedback::Emit(1);
        })
        .Append(ScaleTo(t, 2.0f, BURST_TIME, engine::Ease::OutQuart))
        .Append(ScaleTo(t, 1.0f, MULTIPLY_TIME - SQUEEZE_TIME - BURST_TIME, engine::Ease::InQuart))
        .SetTarget(this);
    return MULTIPLY_TIME;
}

void DailyRewardItem::OnDestroy() { engine::Tweens().KillByTarget(this); }

void DailyRewardItem::RemapReferences(const engine::ObjectMap& map) {
    canvasGroup = map.Remap(canvasGroup);
    checkmark = map.Remap(checkmark);
    coinRewardContainer = map.Remap(coinRewardContainer);
    coinLabel = map.Remap(coinLabel);
    dayArea = map.Remap(dayArea);
    rewardArea = map.Remap(rewardArea);
    // The preview is the popup's, which hands it over again in SetupCarSlot, so a copy starts
    // without one.
    carPreview = nullptr;
}
