/*
 * Runs the level-complete screen. Show drops the timers and tweens an earlier win left on this
 * menu, picks the normal or the challenge view, settles which way on is offered, and then either
 * plays the timed entrance or puts everything up at once. A watched upgrade video starts a chain
 * of delayed calls: the car turns to rest, shakes, is rebuilt one tier up, and the result ribbon
 * and NextButtonGroup fade in. Those calls are scheduled with the menu as their target, so the
 * handlers that leave the screen cancel them before they move the level on and open the next menu.
 */
#include "ui/GameWinMenu.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "levels/AdPlacement.h"
#include "levels/GameController.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/LevelPodiumConfetti.h"
#include "levels/Stage.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "pickups/CoinSpawner.h"
#include "platform/ads/AdService.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DelayedCalls.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/CarUnlockSystem.h"
#include "progression/SpecialLevelState.h"
#include "ui/CustomizeMenu.h"
#include "ui/LevelHeader.h"
#include "ui/ProgressBar.h"
#include "ui/UIDirector.h"
#include "ui/UIFactory.h"
#include "ui/UIFade.h"
#include "ui/UIObjects.h"
#include "ui/UIProgressStars.h"
#include "ui/UIPulse.h"
#include "ui/UISound.h"
#include "ui/UIText.h"
#include "util/TransformDeepChildExtension.h"
#include "util/TransformExtensions.h"
#include "vehicle/Car.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

namespace {

constexpr float UPGRADE_PULSE_PEAK = 1.085f;
constexpr float UPGRADE_PULSE_DIP = 1.035f;
constexpr float UPGRADE_PULSE_DELAY = 0.5f;
constexpr float NEW_CAR_PULSE_PEAK = 1.055f;
constexpr float NEW_CAR_PULSE_DIP = 1.025f;
constexpr float NEW_CAR_PULSE_DELAY = 0.25f;
constexpr float PULSE_REST = 0.75f;
constexpr float UPGRADE_POP_AMPLITUDE = 0.75f;
constexpr float UPGRADE_POP_PERIOD = 1.0f;
constexpr float RIBBON_AMPLITUDE = 1.0f;
constexpr float RIBBON_PERIOD = 0.7f;
constexpr float TURN_TO_REST_TIME = 0.15f;
// ShakeCar plays one punch of +0.05 and one of -0.05, each lasting SHAKE_STEP, so a full shake
// takes 0.1 seconds.
constexpr float SHAKE_PUNCH = 0.05f;
constexpr float SHAKE_STEP = 0.05f;
// The rebuilt car starts at 1.6 times its size and shrinks to 1.0 within REBUILT_CAR_SETTLE.
constexpr float REBUILT_CAR_SCALE = 1.6f;
constexpr float REBUILT_CAR_SETTLE = 0.15f;
constexpr float SPIN_DURATION = 5.0f;
constexpr float UPGRADE_RESULT_DELAY = 0.25f;
constexpr float STAGE_MARKER_TIME = 0.25f;

// Null when no level is in play or the level has no current stage, so callers test the result
// before they reach for the podium.
Stage* CurrentStage(const UILevel& inPlay) {
    const Level* level = inPlay.Current();
    return level ? level->currentStage : nullptr;
}

void SetActive(engine::CanvasGroup* group, bool active) {
    UIObjects::SetActive(group ? &group->gameObject() : nullptr, active);
}

// Reaches only tweens registered with the group itself as target, such as the ribbon drop in
// PlayEntrance.
void KillAnimations(engine::CanvasGroup* group) {
    if (group) {
        engine::Tweens().KillByTarget(group);
    }
}

// Hidden and deaf now; fades in after `delay` and takes input from the start of the fade.
void FadeInLater(engine::CanvasGroup& group, float delay) {
    group.SetAlpha(0.0f);
    UIFade::SetInput(group, false);
    // The callback holds the group by reference, so the group must outlive the delay and the fade.
    // With a delay of 2.5 and a fade of 0.5, taps count from 2.5 seconds and the group is fully
    // visible at 3.0.
    UIFade::To(group, 1.0f, GameWinMenu::GROUP_FADE).SetDelay(delay).OnStart([&group] { UIFade::SetInput(group, true); });
}

// Hidden and not clickable now; fades in and becomes interactable when the fade is done.
void FadeInInteractable(engine::CanvasGroup& group, float delay) {
    // The object is switched on here as well, because NewCarFollowUp may have left the group
    // inactive.
    group.gameObject().SetActive(true);
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    // With a delay of 0.25 and a fade of 0.5 the group becomes clickable after 0.75 seconds. A
    // fade killed before its end leaves it not interactable, which ShowUpgradeView puts right on
    // the next win.
    UIFade::To(group, 1.0f, GameWinMenu::GROUP_FADE).SetDelay(delay).OnComplete([&group] { group.SetInteractable(true); });
}

// The end value is the identity rotation, as glm's quaternion constructor takes w first. The
// transform is the tween's target, so killing by that transform also ends this turn.
engine::TweenHandle RotateToRest(engine::Transform& t, float duration) {
    return engine::Tweens()
        .To([&t] { return t.localRotation(); }, [&t](const glm::quat& q) { t.SetLocalRotation(q); },
            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), duration)
        .SetTarget(&t);
}

// Sets no target of its own; the sequence in ShakeCar that takes both punches carries the target
// and the tag.
engine::TweenHandle PunchScale(engine::Transform& t, float by) {
    return engine::Tweens().Punch([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); },
                                  glm::vec3(by), SHAKE_STEP, 10, 1.0f);
}

engine::TweenHandle Pulse(engine::Transform& button, float high, float low, float delay) {
    return UIPulse::Beat(button, high, low, PULSE_REST).SetDelay(delay).SetTarget(&button);
}

// Also runs before a pulse has ever started, so it relies on Kill accepting an empty handle.
// Clearing the handle keeps a finished pulse from being addressed again.
void StopPulse(engine::TweenHandle& pulse) {
    pulse.Kill();
    pulse = {};
}

// Kept in the preferences, so an offer earned on one win can be shown on a later one. A key that
// was never written counts as no offer.
bool ShowGetNewCar() { return engine::Prefs().GetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, 0) == 1; }
void SaveShowGetNewCar(bool show) { engine::Prefs().SetInt(PersistentData::DATA_SHOW_GET_NEW_CAR, show ? 1 : 0); }

}  // namespace

void GameWinMenu::Start() { ReadSettings(); }

// Once, the first time the screen comes up; the first show may come before Start.
void GameWinMenu::ReadSettings() {
    if (settingsRead_) {
        return;
    }
    settingsRead_ = true;
    noThanksDelay = VessaConfigAccess::GetUpgradeNoThanksDelay();
    nextButtonDelay = VessaConfigAccess::GetNewCarNextDelay();
    if (SpecialView) {
        if (engine::Transform* label = TransformDeepChildExtension::FindDeepChild(SpecialView->transform(), "RewardLabel")) {
            if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
                // Shows the same setting that PayChallengeReward pays out; an amount of 50 reads
                // "+50".
                text->text = "+" + std::to_string(VessaConfigAccess::GetSpecialLevelCoinAmount());
            }
        }
    }
}

void GameWinMenu::Show(bool with_animation) {
    ReadSettings();
    UIPanel::Show(with_animation);
    // The shake, the rebuild and the delayed return of NextButtonGroup are all tied to this menu,
    // so a leftover from the previous win ends here, before the new show schedules its own.
    engine::Tweens().KillByTarget(this);
    engine::Delayed().CancelByTarget(this);
    // The level has not moved on yet, so this still tells which kind of level was just completed.
    if (context().Level().IsSpecial()) {
        ShowSpecial(with_animation);
    } else {
        ShowSimple(with_animation);
    }
}

void GameWinMenu::ShowSimple(bool with_animation) {
    UIObjects::SetActive(SimpleView, true);
    UIObjects::SetActive(SpecialView, false);
    ShowUpgradeView();
    // Has to follow ShowUpgradeView, which switches the challenge ribbon on. This call switches it
    // off again when challenges or their counter are disabled.
    UpdateSpecialStage();
    if (with_animation) {
        PlayEntrance();
    } else {
        ShowAtOnce();
    }
    SetLevelNumber(context().Level().Index(), false);
}

// The number shown is still the challenge just completed; the level controller moves it on afterwards.
void GameWinMenu::ShowSpecial(bool with_animation) {
    UIObjects::SetActive(SimpleView, false);
    UIObjects::SetActive(SpecialView, true);
    ShowUpgradeView();
    UpdateSpecialStage();
    // Runs on each showing of this view, so the screen must come up once per completed challenge.
    PayChallengeReward();
    if (with_animation) {
        PlayEntrance();
        if (SpecialNextButton) {
            FadeInLater(*SpecialNextButton, BUTTONS_DELAY);
        }
    } else {
        ShowAtOnce();
    }
    SetLevelNumber(PersistentData::LoadSpecialLevelNumber(), true);
}

// The burst books the coins at once (in the level's completion) and shows them landing; without a
// spawner they are paid at once.
void GameWinMenu::PayChallengeReward() {
    const std::int32_t amount = VessaConfigAccess::GetSpecialLevelCoinAmount();
    if (CoinSpawner* coins = context().coinSpawner) {
        coins->SpawnUICoins(amount, MAX_VISUAL_COINS);
    } else if (GameController* game = context().gameController) {
        engine::Log::Warning("GameWinMenu: no coin spawner for the challenge reward; it is paid at once");
        game->AddCoins(amount);
    }
}

void GameWinMenu::PlayEntrance() {
    if (RibbonGroup) {
        RibbonGroup->gameObject().SetActive(true);
        UIFade::Set(*RibbonGroup, 1.0f);
        if (auto* ribbon = RibbonGroup->gameObject().GetComponent<engine::RectTransform>()) {
            // Placed above its resting point right away, because the drop below starts only after
            // its delay. It falls from 2000 to 801 between 2.0 and 2.5 seconds, just as the
            // buttons begin to fade in.
            ribbon->anchoredPosition = {0.0f, RIBBON_START_Y};
            engine::Tweens()
                .To([ribbon] { return ribbon->anchoredPosition; }, [ribbon](const glm::vec2& p) { ribbon->anchoredPosition = p; },
                    glm::vec2(0.0f, RIBBON_END_Y), RIBBON_DROP_TIME)
                .SetEase(engine::Ease::OutElastic, RIBBON_AMPLITUDE, RIBBON_PERIOD)
                .SetDelay(RIBBON_DROP_DELAY)
                .SetTarget(RibbonGroup);
        }
    }
    UIObjects::SetActive(LevelProgress ? &LevelProgress->gameObject() : nullptr, false);
    UIObjects::SetActive(LevelText ? &LevelText->gameObject() : nullptr, false);
    // A car shop left before the way on came back must not leave this win without one.
    SetActive(NextButtonGroup, true);
    // Overrides the input that ShowUpgradeView has just switched on, so neither group takes a tap
    // during the first 2.5 seconds. UpgradeView may be inactive here, when no upgrade is offered;
    // its fade then shows nothing.
    for (engine::CanvasGroup* group : {NextButtonGroup, UpgradeView}) {
        if (group) {
            FadeInLater(*group, BUTTONS_DELAY);
        }
    }
}

void GameWinMenu::ShowAtOnce() {
    SetActive(RibbonGroup, true);
    SetActive(NextButtonGroup, true);
    // UpgradeView only gets its full alpha here. Whether it is active was already decided by
    // ShowUpgradeView, and switching it on here would offer two ways on.
    for (engine::CanvasGroup* group : {RibbonGroup, NextButtonGroup, UpgradeView}) {
        if (group) {
            UIFade::Set(*group, 1.0f);
        }
    }
}

// Exactly one way on: the upgrade for a video, the car shop, or the plain next button.
void GameWinMenu::ShowUpgradeView() {
    SetActive(GetNewCarButtonGroup, false);
    StopPulse(newCarPulse_);  // a pulse left from an earlier win would run twice
    if (UpgradeOffered()) {
        OfferUpgrade();
    } else {
        OfferNextOrNewCar();
    }
    ShowSpecialStage(false);
    if (UpgradeView) {
        // OnNoThanks takes the input away when the player declines, so it is given back for this
        // win. In an animated entrance PlayEntrance then holds it back until the fade starts.
        UIFade::SetInput(*UpgradeView, true);
    }
    if (NextButtonGroup) {
        // Undoes a FadeInInteractable from an earlier win that was stopped before it finished.
        NextButtonGroup->SetInteractable(true);
    }
    ShowPlatformIcons();
    // Stays hidden until ShowUpgradeResult brings it up after a rebuild.
    SetActive(UpgradeRibbonGroup, false);
}

// The level index is still the one just completed.
bool GameWinMenu::UpgradeOffered() const {
    // The video is asked about only when the selected car can still be upgraded. The index counts
    // from zero, so one is added: with a threshold of 5, index 4 gets the offer and index 3 does
    // not.
    const CarUnlockSystem* cars = context().carUnlockSystem;
    return cars && cars->CanUpgradeSelectedCar() && engine::Ads().IsRewardedVideoAvailable(AdPlacement::AD_VIDEO_UPGRADE_CAR) &&
           context().Level().Index() + 1 >= VessaConfigAccess::GetUpgradeAvailableFromLevel();
}

void GameWinMenu::OfferUpgrade() {
    SetActive(UpgradeView, true);
    UIObjects::SetActive(NextButton, false);
    // Clears the last offer's pop and pulse first, as they would go on writing the scales set
    // below.
    KillUpgradeOffer();
    engine::Transform* parent = UpgradeButtonParent();
    if (!parent) {
        return;
    }
    // The pop scales the parent while the later pulse scales the button itself, so the two never
    // write the same scale.
    parent->SetLocalScale(glm::vec3(0.0f));
    engine::CanvasGroup* noThanks = NoThanks();
    if (noThanks) {
        UIFade::Set(*noThanks, 0.0f);
        // A transparent group can still catch taps, so raycasts stay off until its fade is
        // complete.
        noThanks->SetBlocksRaycasts(false);
    }
    // The pop runs from 0.4 to 0.8 seconds, then the callback starts the pulse and the wait for
    // the decline button. With the default noThanksDelay of 3.0 that button starts to fade in at
    // 0.8 + 3.0 + 1.65 = 5.45 seconds and takes taps from 5.7. The sequence is targeted at the
    // parent so that KillUpgradeOffer can end it.
    engine::Tweens()
        .Sequence()
        .AppendInterval(UPGRADE_POP_WAIT)
        .Append(engine::Tweens()
                    .To([parent] { return parent->localScale(); }, [parent](const glm::vec3& s) { parent->SetLocalScale(s); },
                        glm::vec3(1.0f), UPGRADE_POP_TIME)
                    .SetEase(engine::Ease::OutElastic, UPGRADE_POP_AMPLITUDE, UPGRADE_POP_PERIOD))
        .AppendCallback([this, noThanks] {
            if (UpgradeButton) {
                upgradePulse_ = Pulse(UpgradeButton->transform(), UPGRADE_PULSE_PEAK, UPGRADE_PULSE_DIP, UPGRADE_PULSE_DELAY);
            }
            if (noThanks) {
                UIFade::To(*noThanks, 1.0f, NO_THANKS_FADE)
                    .SetDelay(noThanksDelay + NO_THANKS_EXTRA_DELAY)
                    .OnComplete([noThanks] { noThanks->SetBlocksRaycasts(true); });
            }
        })
        .SetTarget(parent);
}

void GameWinMenu::OfferNextOrNewCar() {
    SetActive(UpgradeView, false);
    bool affordable = false;
    if (CustomizeMenu* shop = owner ? owner->customizeMenu : nullptr) {
        // The price is refreshed before the shop is asked what can be unlocked, so the answer does
        // not rest on an old price.
        shop->UpdateUnlockPrice();
        affordable = shop->IsAnyUnlockAvailable();
    }
    // Without a shop only the stored offer can bring up this button. Without the button's group
    // the stored offer is left untouched.
    if ((ShowGetNewCar() || affordable) && GetNewCarButtonGroup) {
        UIObjects::SetActive(NextButton, false);
        engine::CanvasGroup& group = *GetNewCarButtonGroup;
        group.gameObject().SetActive(true);
        group.SetAlpha(0.0f);
        group.SetBlocksRaycasts(false);
        UIFade::To(group, 1.0f, GROUP_FADE).SetDelay(BUTTONS_DELAY).OnComplete([this] { NewCarFollowUp(); });
        // The stored offer is used up once it is shown. The button can still return on later wins
        // while a car is affordable.
        SaveShowGetNewCar(false);
    } else {
        UIObjects::SetActive(NextButton, true);
    }
    KillUpgradeOffer();
}

// The car shop first; the way on follows a little later.
void GameWinMenu::NewCarFollowUp() {
    // Needs no null test, as this runs only when the fade of this very group completes.
    GetNewCarButtonGroup->SetBlocksRaycasts(true);
    if (GetNewCarButton) {
        StopPulse(newCarPulse_);
        newCarPulse_ = Pulse(GetNewCarButton->transform(), NEW_CAR_PULSE_PEAK, NEW_CAR_PULSE_DIP, NEW_CAR_PULSE_DELAY);
    }
    KillAnimations(NextButtonGroup);
    // NextButtonGroup was faded in with the entrance, so it is taken away here and comes back
    // after the delay.
    SetActive(NextButtonGroup, false);
    engine::Tweens().KillByTarget(this);
    engine::Delayed().CancelByTarget(this);
    // With the default delay of 2.0 the shop button is up at 3.0 seconds, this call comes at 5.0,
    // and the group takes taps at 5.5. Passing the menu as target lets Show and StopUpgradeShow
    // cancel it.
    engine::Delayed().Schedule(nextButtonDelay, [this] { ShowNextButtonGroupLater(); }, true, this);
}

void GameWinMenu::ShowNextButtonGroupLater() {
    if (!NextButtonGroup) {
        return;
    }
    engine::CanvasGroup& group = *NextButtonGroup;
    group.gameObject().SetActive(true);
    group.SetAlpha(0.0f);
    // Taps pass through the group until it is fully visible.
    group.SetBlocksRaycasts(false);
    UIFade::To(group, 1.0f, GROUP_FADE).OnComplete([&group] { group.SetBlocksRaycasts(true); });
}

// The pulse lives on the button, not on its parent, so it is stopped here as well.
void GameWinMenu::KillUpgradeOffer() {
    // Three sweeps are needed: the tag for tweens marked as part of the offer, the parent for the
    // pop sequence, and the handle for the pulse.
    engine::Tweens().KillByTag(UPGRADE_OFFER_TAG);
    if (engine::Transform* parent = UpgradeButtonParent()) {
        engine::Tweens().KillByTarget(parent);
    }
    StopPulse(upgradePulse_);
}

void GameWinMenu::ShowSpecialStage(bool) {
    if (!SpecialStageRibbon) {
        return;
    }
    SpecialStageRibbon->gameObject().SetActive(true);
    SpecialStageRibbon->SetAlpha(0.0f);
    // Fully visible at 3.25 seconds, shortly before the count on it starts to change at 3.5.
    UIFade::To(*SpecialStageRibbon, 1.0f, GROUP_FADE).SetDelay(CHALLENGE_RIBBON_DELAY);
}

void GameWinMenu::ShowPlatformIcons() {
    if (!UpgradeButton) {
        return;
    }
    const bool iPhone = engine::Device::Platform() == engine::PlatformKind::iOS;
    for (const char* name : {"Android", "iOS"}) {
        if (engine::Transform* icon = UpgradeButton->transform().Find(name)) {
            // An icon is on when its name agrees with the platform. On iOS only "iOS" matches; on
            // any other platform only "Android" does.
            icon->gameObject().SetActive((std::string(name) == "iOS") == iPhone);
        }
    }
}

// Looked up by name at each call; null when the view, the child or its CanvasGroup is missing,
// which OfferUpgrade allows for.
engine::CanvasGroup* GameWinMenu::NoThanks() const {
    engine::Transform* child = UpgradeView ? UpgradeView->gameObject().transform().Find("NoThanks") : nullptr;
    return child ? child->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::Transform* GameWinMenu::UpgradeButtonParent() const {
    return UpgradeButton ? UpgradeButton->transform().parent() : nullptr;
}

void GameWinMenu::OnUpgradeButton() {
    UISound::Play(&Audio::uiClick);
    // A video that was not watched to its reward is treated like a refusal. The callback uses this
    // menu, so the menu must still exist when the advert closes.
    engine::Ads().ShowRewardedVideo(AdPlacement::AD_VIDEO_UPGRADE_CAR, [this](bool watched) {
        if (watched) {
            DidWatchUpgradeVideo();
        } else {
            OnNoThanks();
        }
    });
}

void GameWinMenu::OnNoThanks() {
    // The entrance fades may still be pending and would otherwise turn the input back on after it
    // is taken away below.
    KillAnimations(UpgradeView);
    KillAnimations(NextButtonGroup);
    if (UpgradeView) {
        UpgradeView->gameObject().SetActive(true);
        UpgradeView->SetAlpha(1.0f);
        // The view stays active while it fades out, so its input has to go at once or a second tap
        // could reach it.
        UIFade::SetInput(*UpgradeView, false);
        UIFade::To(*UpgradeView, 0.0f, GROUP_FADE);
    }
    if (NextButtonGroup) {
        FadeInInteractable(*NextButtonGroup, UPGRADE_RESULT_DELAY);
    }
    KillUpgradeOffer();
    UISound::Play(&Audio::uiClick);
}

void GameWinMenu::DidWatchUpgradeVideo() {
    for (engine::CanvasGroup* group : {SpecialStageRibbon, RibbonGroup, UpgradeView}) {
        if (group) {
            UIFade::Set(*group, 0.0f);
            group->gameObject().SetActive(false);
        }
    }
    KillUpgradeOffer();
    CarUnlockSystem* cars = context().carUnlockSystem;
    // The new tier and the new-car offer it may bring are stored together.
    engine::Prefs().Transaction([&] {
        if (cars) {
            cars->UpgradeSelectedCar();
            // A car at its highest tier has nothing left to upgrade, so the next win points to the
            // shop instead. Tier 2 of 3 stores nothing; tier 3 of 3 stores the offer that
            // OfferNextOrNewCar reads.
            if (const CarUnlock data = cars->GetSelectedCarUnlockData(); data.tier == data.maxTier) {
                SaveShowGetNewCar(true);
            }
        }
    });
    TurnToRest();
    UISound::Play(&Audio::upgradeSound);
    // The turn to rest takes 0.15 seconds, so the shake begins just as it ends and lasts until the
    // rebuild at 1.5 seconds.
    engine::Delayed().Schedule(UPGRADE_SHAKE_DELAY, [this] { ShakeCar(); }, true, this);
    engine::Delayed().Schedule(UPGRADE_REBUILD_DELAY, [this] { RebuildCar(); }, true, this);
    if (cars && upgradeData) {
        // Read again after the upgrade, so the stars show the new tier.
        upgradeData->SetCar(cars->GetSelectedCarUnlockData());
    }
}

// The podium and the car stop turning and face the camera for the shake.
void GameWinMenu::TurnToRest() {
    if (Stage* stage = CurrentStage(context().Level()); stage && stage->podium) {
        if (auto* confetti = stage->podium->GetComponent<LevelPodiumConfetti>()) {
            confetti->animateConfettiHide();
        }
        // The endless spin writes the same rotation, so it has to end before the turn to rest
        // begins.
        engine::Tweens().KillByTarget(&stage->podium->transform());
        RotateToRest(stage->podium->transform(), TURN_TO_REST_TIME);
    }
    if (Car* car = context().CurrentCar()) {
        engine::Tweens().KillByTarget(&car->transform());
        RotateToRest(car->transform(), TURN_TO_REST_TIME);
    }
}

void GameWinMenu::ShakeCar() {
    Car* car = context().CurrentCar();
    if (!car) {
        return;
    }
    engine::Transform& t = car->transform();
    // Loops without end. RebuildCar and StopUpgradeShow stop it by its tag, and the target lets it
    // be killed through the car's transform too.
    engine::Tweens()
        .Sequence()
        .Append(PunchScale(t, SHAKE_PUNCH))
        .Append(PunchScale(t, -SHAKE_PUNCH))
        .SetLoops(-1)
        .SetTag(CAR_SHAKE_TAG)
        .SetTarget(&t);
    if (Effects* effects = Effects::Instance()) {
        effects->Spawn(effects->CarBeforeUpgrade, t.position(), engine::Euler::ToQuat({270.0f, 0.0f, 0.0f}));
    }
}

// The car comes back one tier up, pops to size and turns on its podium again.
void GameWinMenu::RebuildCar() {
    // The shake and the car's other tweens hold references to its transform, so they are killed
    // before ReloadCar replaces the car.
    engine::Tweens().KillByTag(CAR_SHAKE_TAG);
    if (Car* old = context().CurrentCar()) {
        engine::Tweens().KillByTarget(&old->transform());
    }
    if (context().player) {
        context().player->ReloadCar();
    }
    // Fetched again, because the pointer from before the reload need not be the car now in play.
    if (Car* car = context().CurrentCar()) {
        car->finished = true;  // the rebuilt car stays on its podium until the next level
        engine::Transform& t = car->transform();
        t.SetLocalScale(glm::vec3(REBUILT_CAR_SCALE));
        engine::Tweens()
            .To([&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, glm::vec3(1.0f),
                REBUILT_CAR_SETTLE)
            .SetTarget(&t);
        TransformExtensions::SpinForever(t, SPIN_DURATION);
    }
    if (Stage* stage = CurrentStage(context().Level()); stage && stage->podium) {
        // Uses the same duration as the car's spin, so both turn at the same pace.
        TransformExtensions::SpinForever(stage->podium->transform(), SPIN_DURATION);
    }
    if (GameController* game = context().gameController) {
        game->PlayUpgradeAnimation();
    }
    ShowUpgradeResult();
}

void GameWinMenu::ShowUpgradeResult() {
    KillAnimations(RibbonGroup);
    KillAnimations(UpgradeRibbonGroup);
    if (RibbonGroup) {
        UIFade::To(*RibbonGroup, 0.0f, GROUP_FADE);
    }
    if (UpgradeRibbonGroup) {
        UpgradeRibbonGroup->gameObject().SetActive(true);
        UpgradeRibbonGroup->SetAlpha(0.0f);
        UIFade::To(*UpgradeRibbonGroup, 1.0f, GROUP_FADE).SetDelay(UPGRADE_RESULT_DELAY);
    }
    if (NextButtonGroup) {
        // Starts together with the upgrade ribbon and can be clicked 0.75 seconds after the
        // rebuild, about 2.25 seconds after the video.
        FadeInInteractable(*NextButtonGroup, UPGRADE_RESULT_DELAY);
    }
}

// While the screen is fully up its texts stay, so the completed level's number shows while the next one
// loads behind it.
void GameWinMenu::SetLevelNumber(int level, bool special) {
    if (group().alpha() >= 1.0f) {
        return;
    }
    const std::string title = LevelHeader::Title(level, special);
    const std::string ribbon = title + "\n" + UIFactory::Localized("完成") + "!";
    if (LevelText) {
        LevelText->text = title;
    }
    // Both ribbons get the same text, so it does not matter which of the two views is active.
    for (engine::Text* text : {SpecialRibbonText, RibbonText}) {
        if (text) {
            text->text = ribbon;
        }
    }
}

void GameWinMenu::SetProgress(int stageCount, int stage) {
    if (LevelProgress) {
        // The bar gets its number of stages before a stage is marked on it.
        LevelProgress->InitData(stageCount);
        LevelProgress->SetStage(stage, true, STAGE_MARKER_TIME);
    }
}

void GameWinMenu::SetProgressInStage(float progress) {
    if (LevelProgress) {
        LevelProgress->SetStageProgress(progress);
    }
}

void GameWinMenu::UpdateSpecialStage() {
    if (!SpecialStageRibbon) {
        return;
    }
    if (!VessaConfigAccess::GetSpecialLevelEnabled() || !VessaConfigAccess::GetSpecialLevelCounterEnabled()) {
        SpecialStageRibbon->gameObject().SetActive(false);
        return;
    }
    SpecialStageRibbon->gameObject().SetActive(true);
    const int goal = SpecialLevelState::Goal();
    // Held to the goal, so a counter of 7 with a goal of 5 counts as 5 and the equality tests for
    // a ready challenge still hold.
    const int progress = std::clamp(PersistentData::LoadSpecialLevelCounter(), 0, goal);
    const int last = PersistentData::LoadSpecialLevelCounterLast();
    engine::Log::Message(std::to_string(last) + " : " + std::to_string(progress));
    engine::Transform& ribbon = SpecialStageRibbon->gameObject().transform();
    engine::Transform* fill = ribbon.Find("ProgressBar/Fill");
    engine::Transform* label = ribbon.Find("ProgressBar/Text");
    auto* image = fill ? fill->gameObject().GetComponent<engine::Image>() : nullptr;
    auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    if (image) {
        // Starts from the count before this level. With 2 before, 3 now and a goal of 5, the bar
        // opens at 0.4 and later fills to 0.6.
        image->SetFillAmount(static_cast<float>(last) / static_cast<float>(goal));
    }
    if (text) {
        text->text = last == goal ? UIFactory::Localized("challenge_ready") : UIText::Fraction(last, goal);
    }
    // When the count did not change, the ribbon keeps the values just set and nothing is animated.
    if (last != progress && image && text) {
        StartChallengeProgressChange(*text, image->gameObject(), progress, goal);
    }
    // The stored number counts from zero, so a stored 0 is shown as challenge 1.
    const int number = PersistentData::LoadSpecialLevelNumber() + 1;
    if (SpecialRibbonGroup) {
        if (engine::Transform* t = SpecialRibbonGroup->gameObject().transform().Find("Text")) {
            if (auto* completed = t->gameObject().GetComponent<engine::Text>()) {
                completed->text = UIText::Localized("challenge_n_completed", number);
            }
        }
    }
    if (specialLevelGoal) {
        specialLevelGoal->text = UIText::Localized("reach_special_level", number);
    }
}

// The ribbon first shows the count before this level, then moves on to the new count.
void GameWinMenu::StartChallengeProgressChange(engine::Text& text, engine::GameObject& fill, int progress, int goal) {
    // The tweens run long after this method returns, so they capture a pointer to the label and a
    // copy of the finished text.
    engine::Text* label = &text;
    const std::string after = progress == goal ? UIFactory::Localized("challenge_ready") : UIText::Fraction(progress, goal);
    const auto fadeText = [label](float alpha) {
        return engine::Tweens().To([label] { return label->color.a; }, [label](float a) { label->color.a = a; }, alpha,
                                   GROUP_FADE);
    };
    engine::Tweens().KillByTarget(label);
    // The old text fades out from 3.5 to 4.0 seconds, is swapped while invisible, and is back at
    // 4.5, when the bar finishes filling too. A kill halfway would leave the label transparent, so
    // OnKill restores its alpha.
    engine::Tweens()
        .Sequence()
        .AppendInterval(CHALLENGE_PROGRESS_DELAY)
        .Append(fadeText(0.0f))
        .AppendCallback([label, after] { label->text = after; })
        .Append(fadeText(1.0f))
        .SetTarget(label)
        .OnKill([label] { label->color.a = 1.0f; });
    // The caller has already checked that this object has an Image.
    auto* image = fill.GetComponent<engine::Image>();
    engine::Tweens().KillByTarget(image);
    engine::Tweens()
        .To([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); },
            static_cast<float>(progress) / static_cast<float>(goal), CHALLENGE_FILL_TIME)
        .SetDelay(CHALLENGE_PROGRESS_DELAY)
        .SetTarget(image);
}

// A car rebuilt after the level has moved on would turn on the next level's start, so whatever of the
// upgrade show is still to come goes with the screen.
void GameWinMenu::StopUpgradeShow() {
    // The delayed return of NextButtonGroup from NewCarFollowUp has the same target and is
    // cancelled along with the shake and the rebuild.
    engine::Delayed().CancelByTarget(this);
    engine::Tweens().KillByTag(CAR_SHAKE_TAG);
}

// The level index is read after the move: it is the level that comes next.
void GameWinMenu::RequestLevelCompletedInterstitial() const {
    // With an enable level of 5, moving on to index 4 shows nothing and moving on to index 5 asks
    // for the advert.
    if (context().Level().Index() >= VessaConfigAccess::GetInterstitialEnableLevel()) {
        engine::Ads().ShowInterstitial(AdPlacement::AD_INTERSTITIAL_LEVEL_COMPLETED);
    }
}

// The rate popup comes up on the main menu instead of an advert at its level. Whether it was shown is
// read before the main menu opens, as the menu stores it shown on its way up.
void GameWinMenu::OnNextButton() {
    StopUpgradeShow();
    const bool rateShown = PersistentData::LoadAndroidRateShown();
    if (GameController* game = context().gameController) {
        // Tested before either call, since both change the level in play.
        if (context().Level().IsSpecial()) {
            game->BasicLevel();
        } else {
            game->NextLevel();
        }
    }
    if (owner) {
        owner->EnterMainMenu(true);
    }
    // The advert is left out only when the popup had not been shown before and the new index is
    // exactly the configured one.
    if (rateShown || context().Level().Index() != VessaConfigAccess::GetRateUsAfterLevel()) {
        RequestLevelCompletedInterstitial();
    }
    UISound::Play(&Audio::uiClick);
}

void GameWinMenu::OnHomeButton() {
    StopUpgradeShow();
    if (GameController* game = context().gameController) {
        game->NextLevel();
    }
    if (owner) {
        owner->EnterMainMenu(true);
    }
    RequestLevelCompletedInterstitial();
}

void GameWinMenu::OnGetNewCarButton() {
    StopUpgradeShow();
    if (GameController* game = context().gameController) {
        // The level moves on before the shop opens, so the player leaves the shop for the next
        // level and not the completed one.
        game->NextLevel();
    }
    if (owner) {
        owner->EnterCustomize(true);
    }
    RequestLevelCompletedInterstitial();
}

// Leaves a completed challenge without asking for an advert, unlike OnNextButton.
void GameWinMenu::OnSpecialGameWin() {
    StopUpgradeShow();
    if (GameController* game = context().gameController) {
        game->BasicLevel();
    }
    if (owner) {
        owner->EnterMainMenu(true);
    }
}

// A stale button cannot start a challenge that is not ready or has no lives left.
void GameWinMenu::OnEnterSpecialLevel() {
    if (!SpecialLevelState::CanEnterFromWin()) {
        return;
    }
    StopUpgradeShow();
    if (GameController* game = context().gameController) {
        // The normal levels move on first, so the completed level is already behind the player
        // when the challenge starts.
        game->NextLevel();
        game->SpecialLevel();
    }
    if (owner) {
        owner->EnterChallengesStartPopup(true);
    }
    // Cleared only once the challenge is really entered; a tap turned away by the test above
    // leaves it as it was.
    PersistentData::SaveSpecialShow(false);
}
