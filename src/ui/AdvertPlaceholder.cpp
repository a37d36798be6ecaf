/*
 * Queues advert requests and shows them one at a time, with the game stopped while one is up.
 * Present adds to the queue and calls Begin when nothing shows; Update then counts down and
 * OnClose may cut it short, and both end in Finish, which answers the caller and begins the next.
 * The flag showing_ guards this cycle: while it is set, the front of the queue is the advert on
 * screen.
 */
#include "ui/AdvertPlaceholder.h"

#include <cmath>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/ads/LocalAdService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/TimeScaleController.h"
#include "ui/UIFactory.h"

namespace {

AdvertPlaceholder* attached = nullptr;

std::string WithNumber(const std::string& text, int number) {
    std::string out = text;
    if (const auto at = out.find("{0}"); at != std::string::npos) {
        out.replace(at, 3, std::to_string(number));
    }
    return out;
}

}  // namespace

void AdvertPlaceholder::Attach() {
    auto* local = dynamic_cast<engine::LocalAdService*>(&engine::Ads());
    if (!local) {
        return;
    }
    attached = this;
    local->SetPresenter([this](const engine::AdRequest& request, std::function<void(bool)> onClosed) {
        Present(request, std::move(onClosed));
    });
}

// The adverts still waiting belong to a scene that is going: they are dropped unanswered.
void AdvertPlaceholder::OnDestroy() {
    if (showing_) {
        ThawGame();
    }
    // A newer placeholder may have attached since; its presenter must survive this one's end.
    if (attached != this) {
        return;
    }
    attached = nullptr;
    if (auto* local = dynamic_cast<engine::LocalAdService*>(&engine::Ads())) {
        local->SetPresenter({});
    }
}

void AdvertPlaceholder::Present(const engine::AdRequest& request, std::function<void(bool watched)> onClosed) {
    adverts_.push_back({request, std::move(onClosed)});
    if (!showing_) {
        Begin();
    }
}

void AdvertPlaceholder::Begin() {
    showing_ = true;
    left_ = DURATION;
    FreezeGame();
    Show(false);
    ShowTimeLeft();
}

void AdvertPlaceholder::Update() {
    if (!showing_) {
        return;
    }
    // Unscaled time, because FreezeGame has set the time scale to zero and scaled time would never
    // run the countdown down.
    left_ -= engine::Time::unscaledDeltaTime();
    ShowTimeLeft();
    if (left_ <= 0.0f) {
        Finish(true);
    }
}

void AdvertPlaceholder::ShowTimeLeft() {
    if (adverts_.empty()) {
        return;
    }
    const bool rewarded = adverts_.front().request.kind == engine::AdKind::Rewarded;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is out.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, left_)));
    if (Countdown) {
        Countdown->text = WithNumber(UIFactory::Localized(rewarded ? "ad_reward_in" : "ad_closes_in"), seconds);
    }
    if (TimeLeft) {
        TimeLeft->SetFillAmount(left_ / DURATION);
    }
}

void AdvertPlaceholder::OnClose() {
    if (showing_) {
        Finish(false);
    }
}

// A rewarded video pays only when it ran to its end; an interstitial has nothing to pay.
void AdvertPlaceholder::Finish(bool ranOut) {
    // Taken off the queue, with showing_ cleared and the game thawed, before the callback runs,
    // because the callback may call Present again. That call then begins the next waiting advert
    // itself, and the check of showing_ below keeps it from being begun twice.
    Advert advert = std::move(adverts_.front());
    adverts_.pop_front();
    showing_ = false;
    Hide(false);
    ThawGame();
    if (advert.onClosed) {
        advert.onClosed(ranOut);
    }
    if (!adverts_.empty() && !showing_) {
        Begin();
    }
}

void AdvertPlaceholder::FreezeGame() {
    // Begin runs only after any earlier advert has thawed the game, so this saves the game's own
    // scale and not the zero set below.
    timeScaleBefore_ = engine::Time::timeScale();
    TimeScaleController::SetTimeScale(0.0f);
    engine::AudioSystem::PauseAll();
    engine::AudioSystem::SetMasterVolume(0.0f);
}

void AdvertPlaceholder::ThawGame() {
    TimeScaleController::SetTimeScale(timeScaleBefore_);
    engine::AudioSystem::ResumeAll();
    engine::AudioSystem::SetMasterVolume(1.0f);
}
