/*
 * Runs the rating popup from its delayed fade-in to the return to the main menu. Show prepares
 * everything with input on the stars off, and Opened turns it on once the fade is complete. A
 * tapped star sets rating, the state from which the stars, the rate button and the car are all
 * redrawn. The rate and close buttons both leave through Exit, which reports the rating only for
 * the former.
 */
#include "ui/AndrodiRatePopup.h"

#include <string>
#include <tuple>

#include "persistence/VessaConfigAccess.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/CarUnlockSystem.h"
#include "progression/VessaTracker.h"
#include "ui/AndroidRateStar.h"
#include "ui/CarPreview.h"
#include "ui/UIButton.h"
#include "ui/UIDirector.h"
#include "ui/UIFade.h"
#include "ui/UIObjects.h"
#include "ui/UIPulse.h"
#include "ui/UITint.h"

namespace {

UIButton* ButtonOf(engine::Component* component) {
    return component ? component->gameObject().GetComponent<UIButton>() : nullptr;
}

// Null when there is no button, no child named "Outline" or no image on it; RefreshRateButton
// skips a null image.
engine::Image* OutlineOf(engine::GameObject* button) {
    engine::Transform* outline = button ? button->transform().Find("Outline") : nullptr;
    return outline ? outline->gameObject().GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void AndrodiRatePopup::Start() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (UIButton* button = ButtonOf(stars[i])) {
            // The index is captured by value, so each button keeps its own star number after the
            // loop ends.
            button->OnClick.Subscribe([this, i] { OnClickStar(static_cast<int>(i)); });
        }
    }
}

void AndrodiRatePopup::SetStarsInteractable(bool on) {
    for (AndroidRateStar* star : stars) {
        if (UIButton* button = ButtonOf(star)) {
            button->interactable = on;
        }
    }
}

void AndrodiRatePopup::Show(bool) {
    engine::CanvasGroup& g = group();
    // Tweens and delayed calls left from an earlier show or hide would fight the new fade over the
    // same alpha, so they go first.
    engine::Tweens().KillByTarget(this);
    engine::Tweens().KillByTarget(&g);
    engine::Delayed().CancelByTarget(this);
    // Taps count only after Opened, when the popup is fully visible.
    SetStarsInteractable(false);
    gameObject().SetActive(true);
    UIFade::SetInput(g, true);
    if (ButtonClose) {
        UIFade::Set(*ButtonClose, 0.0f);
        UIFade::SetInput(*ButtonClose, false);
    }
    RefreshStars();
    RefreshRateButton();
    engine::Tweens()
        .To([&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); }, 1.0f, FADE_DURATION)
        .SetDelay(SHOW_DELAY)
        .SetTarget(this)
        .OnStart([this] {
            UIObjects::SetActive(carPreview ? &carPreview->gameObject() : nullptr, true);
            RefreshCar();
        })
        .OnComplete([this] { Opened(); });
}

// The stars invite a tap, beating together; the way out comes later.
void AndrodiRatePopup::Opened() {
    SetStarsInteractable(true);
    for (AndroidRateStar* star : stars) {
        // The star is the tween's target, not the popup, so RefreshStars and OnDestroy can stop
        // each beat through its star.
        UIPulse::Beat(star->transform(), STAR_PULSE_REST).SetTarget(star);
    }
    OnShowFinished();
    if (!ButtonClose) {
        return;
    }
    engine::CanvasGroup* close = ButtonClose;
    // The button takes input only when its own fade has finished, so it cannot be pressed while
    // still invisible during the delay.
    UIFade::To(*close, 1.0f, FADE_DURATION)
        .SetDelay(VessaConfigAccess::GetAndroidRateCloseDelay())
        .OnComplete([close] { UIFade::SetInput(*close, true); });
}

void AndrodiRatePopup::Hide(bool) {
    UIPanel::Hide(false);
    engine::Tweens().KillByTarget(this);
}

void AndrodiRatePopup::OnClickStar(int star) {
    // Stars are indexed from 0 and ratings from 1: a tap on index 3 gives a rating of 4.
    rating = star + 1;
    RefreshStars();
    RefreshRateButton();
    RefreshCar();
}

// A tap ends every star's beat for as long as the popup stays open.
void AndrodiRatePopup::RefreshStars() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::Tweens().KillByTarget(stars[i]);
        // A beat killed midway leaves the star at an odd size, so the scale is put back to 1.
        stars[i]->transform().SetLocalScale(glm::vec3(1.0f));
        // A rating of 3 fills indices 0, 1 and 2; a rating of 0 leaves every star empty.
        if (static_cast<int>(i) < rating) {
            stars[i]->SetFilled();
        } else {
            stars[i]->SetEmpty();
        }
    }
}

void AndrodiRatePopup::RefreshRateButton() {
    auto* face = ButtonRate ? ButtonRate->GetComponent<engine::Image>() : nullptr;
    engine::Image* outline = OutlineOf(ButtonRate);
    if (auto* button = ButtonRate ? ButtonRate->GetComponent<UIButton>() : nullptr) {
        // Without a star chosen there is nothing to send, so the button stays off at rating 0.
        button->interactable = rating > 0;
    }
    for (auto [image, enabled, disabled] : {std::tuple{face, EnabledRateButtonColor, DisabledRateButtonColor},
                                            std::tuple{outline, EnabledRateButtonOutlineColor, DisabledRateButtoOutlinenColor}}) {
        if (!image) {
            continue;
        }
        // A tint still running would overwrite the colour set below, and a second tap would leave
        // two tints on one image.
        engine::Tweens().KillByTarget(image);
        if (rating > 0) {
            UITint::To(*image, enabled, COLOR_TIME);
        } else {
            image->color = disabled;
        }
    }
}

// With car switching on, every star is a tier more.
void AndrodiRatePopup::RefreshCar() {
    CarUnlockSystem* cars = context().carUnlockSystem;
    if (!carPreview || !cars) {
        return;
    }
    // With the setting at 1, no stars show tier 1 and four stars show tier 5; with any other value
    // the car stays at tier 1.
    const int tier = VessaConfigAccess::GetAndroidRateCarSwitching() == 1 ? rating + 1 : 1;
    carPreview->LoadInCar(cars->GetCar(RATED_CAR, tier));
}

void AndrodiRatePopup::OnRateButton() {
    // Lower ratings skip the store, but every rating is recorded and closes the popup through
    // Exit.
    if (rating >= STORE_RATING) {
        engine::Device::OpenURL(std::string(STORE_ADDRESS) + engine::Device::PackageIdentifier());
    }
    Exit(true);
}

void AndrodiRatePopup::OnCloseButton() { Exit(false); }

void AndrodiRatePopup::Exit(bool rated) {
    if (rated) {
        engine::Log::Message("Rated : " + std::to_string(rating) + " stars.");
        VessaTracker::GameRateAndroid(rating);
    } else {
        engine::Log::Message("Closed.");
    }
    if (owner) {
        owner->EnterMainMenu(true);
    }
}

void AndrodiRatePopup::OnDestroy() {
    engine::Tweens().KillByTarget(this);
    for (AndroidRateStar* star : stars) {
        // The beats are targeted at the stars, so killing the popup's own tweens does not reach
        // them.
        engine::Tweens().KillByTarget(star);
    }
}

void AndrodiRatePopup::RemapReferences(const engine::ObjectMap& map) {
    UIPanel::RemapReferences(map);
    // A copied popup has to drive the car, stars and buttons of its own copy, not those it was
    // copied from.
    carPreview = map.Remap(carPreview);
    for (AndroidRateStar*& star : stars) {
        star = map.Remap(star);
    }
    ButtonRate = map.Remap(ButtonRate);
    ButtonClose = map.Remap(ButtonClose);
}
