/*
 * Switches a bar between elements that each stand for one way of unlocking cars, and fills in the
 * weekly progress. SetCarData enables every element and then lets SetWeeklyUnlock decide about the
 * weekly one; SetType reads those enabled flags when it fades elements in or out, so a changed
 * flag counts from its next call. Labels and buttons are looked up by name under an element's
 * group, so renaming a scene object means changing the path here.
 */
#include "ui/CustomizeBottom.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CarUnlockSystem.h"
#include "progression/DailyReward.h"
#include "ui/UIContext.h"
#include "ui/UIFade.h"
#include "ui/UIObjects.h"
#include "ui/UIPulse.h"
#include "ui/UIText.h"

namespace {

constexpr const char* UNLOCK_RANDOM = "UnlockRandom";
constexpr const char* AD_FOR_COINS = "AdForCoins";

}  // namespace

CustomizeBottom::Element* CustomizeBottom::Find(UNLOCK_TYPE type) {
    const auto it = std::find_if(elements.begin(), elements.end(), [type](const Element& e) { return e.type == type; });
    // An element without a group counts as missing, so callers may use the group of any result
    // unchecked. The pointer leads into the vector and must not be kept across a change of its
    // size.
    return it == elements.end() || !it->group ? nullptr : &*it;
}

engine::GameObject* CustomizeBottom::Child(UNLOCK_TYPE type, const char* path) {
    Element* element = Find(type);
    engine::Transform* found = element ? element->group->transform().Find(path) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void CustomizeBottom::SetType(UNLOCK_TYPE type) {
    for (Element& element : elements) {
        if (!element.group) {
            continue;
        }
        const bool shown = element.type == type && element.enabled;
        UIFade::To(*element.group, shown ? 1.0f : 0.0f, FADE_TIME);
        UIFade::SetInput(*element.group, shown);
    }
}

void CustomizeBottom::SetCarData(const CarUnlock& data, const UIContext& context) {
    const CarUnlockSystem* cars = context.carUnlockSystem;
    if (!cars) {
        return;
    }
    const CarUpgrade car = cars->GetCarUpgradeData(data.name);
    for (Element& element : elements) {
        element.enabled = true;
    }
    const bool weekly = cars->GetPageData(car.unlockPageID) == UNLOCK_TYPE::Weekly;
    const DailyReward* reward = context.dailyReward;
    // A page that is not weekly passes -1, which makes the need negative and hides the weekly
    // element.
    SetWeeklyUnlock(reward ? reward->GetTotalRewardsClaimed() : 0, weekly ? car.unlockRequirement : -1);
}

// The n-th prize car comes with the 5n-th daily reward at the earliest.
void CustomizeBottom::SetWeeklyUnlock(int claimed, int goal) {
    Element* weekly = Find(UNLOCK_TYPE::Weekly);
    if (!weekly) {
        return;
    }
    const int need = goal * DailyReward::SLOT_COUNT;
    // A negative need skips the clamp, whose upper bound must not lie below its lower one; have
    // then equals need and the element fades out. With five slots, goal 2 and 7 claimed, need is
    // 10 and have is 7: the label says 3 more and the bar fills to 0.7. Past this check need is
    // above 0, so the division below holds.
    const int have = need < 0 ? need : std::clamp(claimed, 0, need);
    UIObjects::SetActive(Child(UNLOCK_TYPE::Weekly, "Progress"), true);
    engine::Tweens().KillByTarget(weekly->group);
    if (have >= need) {
        UIFade::To(*weekly->group, 0.0f, WEEKLY_FADE_TIME);
        weekly->enabled = false;
        return;
    }
    UIFade::To(*weekly->group, 1.0f, WEEKLY_FADE_TIME);
    weekly->enabled = true;
    if (auto* label = Child(UNLOCK_TYPE::Weekly, "Label")) {
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->text = UIText::Localized("多玩几天", need - have);
        }
    }
    if (auto* fill = Child(UNLOCK_TYPE::Weekly, "Progress/Fill")) {
        if (auto* image = fill->GetComponent<engine::Image>()) {
            image->SetFillAmount(static_cast<float>(have) / static_cast<float>(need));
        }
    }
    if (auto* count = Child(UNLOCK_TYPE::Weekly, "Progress/Text")) {
        if (auto* text = count->GetComponent<engine::Text>()) {
            text->text = UIText::Fraction(have, need);
        }
    }
}

void CustomizeBottom::SetButtonAvailable(const char* button, bool available) {
    // Both buttons are looked up under the Coins element. An unavailable one stays visible but
    // dimmed, and takes no input.
    engine::GameObject* object = Child(UNLOCK_TYPE::Coins, button);
    auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        return;
    }
    UIFade::SetInput(*group, available);
    group->SetAlpha(available ? 1.0f : UNAVAILABLE_ALPHA);
}

void CustomizeBottom::SetFreeCoinsButtonAvailable(bool available) { SetButtonAvailable(AD_FOR_COINS, available); }

void CustomizeBottom::SetUnlockButtonAvailable(bool available) { SetButtonAvailable(UNLOCK_RANDOM, available); }

// Kept once made: a stop pauses it, a later play restarts it.
engine::TweenHandle CustomizeBottom::CreatePulse(engine::GameObject& button) {
    // The target is this component, not the button, so that OnDestroy can find and kill the pulse.
    return UIPulse::Beat(button.transform(), PULSE_REST).SetAutoKill(false).SetTarget(this);
}

void CustomizeBottom::PlayUnlockButtonAnimation() {
    engine::GameObject* button = Child(UNLOCK_TYPE::Coins, UNLOCK_RANDOM);
    if (!button) {
        return;
    }
    if (!pulse_->IsActive()) {
        *pulse_ = CreatePulse(*button);
    } else if (!pulse_->IsPlaying()) {
        pulse_->Restart();
    }
}

void CustomizeBottom::StopUnlockButtonAnimation() {
    if (pulse_->IsActive() && pulse_->IsPlaying()) {
        pulse_->Pause();
        if (engine::GameObject* button = Child(UNLOCK_TYPE::Coins, UNLOCK_RANDOM)) {
            // A pause can catch the button in mid-beat, so its size is put back by hand.
            button->transform().SetLocalScale(glm::vec3(1.0f));
        }
    }
}

// With auto-kill off the pulse does not go away by itself, and it would keep working on the
// button's transform.
void CustomizeBottom::OnDestroy() { engine::Tweens().KillByTarget(this); }

void CustomizeBottom::RemapReferences(const engine::ObjectMap& map) {
    for (Element& element : elements) {
        element.group = map.Remap(element.group);
    }
}
