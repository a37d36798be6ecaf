/*
 * Runs the screen that offers to go on after a crash, from its opening to one of two exits. Show
 * resets the clock, picks the normal or challenge view, places a copy of the selected car and
 * starts the looping tweens; Update then counts down until OnContinue respawns the player or Leave
 * goes to game over. The car copy, its rocking tween and the clock are shared between these steps.
 * Tweens hold references to the transforms they move, so the car's tweens have to be killed before
 * the car is destroyed.
 */
#include "ui/ContinueMenu.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "levels/GameController.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/CarUnlockSystem.h"
#include "ui/ContinueButtonController.h"
#include "ui/LevelHeader.h"
#include "ui/ProgressBar.h"
#include "ui/UIDirector.h"
#include "ui/UIElementFill.h"
#include "ui/UIFade.h"
#include "ui/UIModelView.h"
#include "ui/UIObjects.h"
#include "ui/UIScale.h"
#include "ui/UISound.h"
#include "vehicle/Car.h"
#include "vehicle/CarAudio.h"
#include "vehicle/CarVisuals.h"
#include "vehicle/WrenchController.h"

namespace {

constexpr glm::vec3 CAR_ROTATION{9.0f, 163.0f, 353.0f};
constexpr glm::vec3 HELPER_WHEEL_FL{0.0f, 0.0f, 331.0f};
constexpr glm::vec3 HELPER_WHEEL_FR{0.0f, 0.0f, 213.0f};
constexpr float ROCK_ANGLE = 3.0f;
constexpr float ROCK_UP_TIME = 0.45f;
constexpr float ROCK_DOWN_TIME = 0.3f;
constexpr float BUTTON_DELAY = 0.4f;
constexpr float BUTTON_POP_TIME = 0.4f;
constexpr float BUTTON_BREATHE_SCALE = 1.085f;
constexpr float BUTTON_BREATHE_TIME = 0.5f;
constexpr glm::vec3 LIFE_PULSE{1.3f, 1.4f, 1.4f};

// The copy only stands there: no driving, no engine sound, no falling.
void Park(engine::GameObject& car) {
    if (auto* body = car.GetComponent<engine::Rigidbody>()) {
        body->SetUseGravity(false);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
        body->SetIsKinematic(true);
    }
    if (auto* driving = car.GetComponent<Car>()) {
        driving->SetEnabled(false);
    }
    if (auto* engineSound = car.GetComponent<CarAudio>()) {
        engineSound->SetEnabled(false);
    }
}

// One wheel lies beside the car, the other leans on it; the parts under repair are off.
void ShowUnderRepair(engine::GameObject& car) {
    auto* visuals = car.GetComponent<CarVisuals>();
    if (!visuals) {
        return;
    }
    if (visuals->continueHelperWheelFL) {
        visuals->continueHelperWheelFL->transform().SetLocalEulerAngles(HELPER_WHEEL_FL);
    }
    if (visuals->continueHelperWheelFR) {
        visuals->continueHelperWheelFR->transform().SetLocalEulerAngles(HELPER_WHEEL_FR);
    }
    for (engine::GameObject* part : visuals->continueCarHidenCarParts) {
        UIObjects::SetActive(part, false);
    }
}

}  // namespace

// Names are matched exactly, including case. A car not listed gets the defaults of CarPlacement,
// scale 150 at height -67.1, while "Farmer" gets scale 130 at height -132. A new car that looks
// too big or sits too high needs its own case here.
ContinueMenu::CarPlacement ContinueMenu::PlacementFor(std::string_view carName) {
    constexpr glm::vec3 RAISED{0.0f, -67.1f, -202.0f};
    if (carName == "Bean") {
        return {170.0f, RAISED};
    }
    if (carName == "Beatle") {
        return {155.0f, RAISED};
    }
    if (carName == "Farmer") {
        return {130.0f, {0.0f, -132.0f, -202.0f}};
    }
    if (carName == "Hotdog" || carName == "Ambulance" || carName == "TrailerlessTruck" || carName == "TowTruck" ||
        carName == "Swat") {
        return {120.0f, {0.0f, -116.0f, -202.0f}};
    }
    if (carName == "ConcreteMixer") {
        return {120.0f, RAISED};
    }
    return {};
}

// The configured delay replaces the default in the header, so changing that default has no effect
// once Start has run.
void ContinueMenu::Start() { timeNoThanks = VessaConfigAccess::GetContinueNoThanksDelay(); }

void ContinueMenu::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    const bool special = context().Level().IsSpecial();
    if (special) {
        ShowChallengeView();
    } else {
        UIObjects::SetActive(SimpleView, true);
        UIObjects::SetActive(SpecialView, false);
    }
    UpdateContinueButton();
    // "No thanks" starts invisible and without input. Countdown reads the input flag to tell
    // whether the button has been revealed, so the two must be reset together on every showing.
    if (noThanks) {
        UIFade::Set(*noThanks, 0.0f);
        UIFade::SetInput(*noThanks, false);
    }
    timePassed = 0.0f;
    // The order matters: SpawnCar sets the pose that RockCar takes as its rest rotation, and
    // RockCar does nothing when no car could be made.
    SpawnCar();
    SetCarSceneActive(true);
    RockCar();
    if (auto* wrench = ContinueCarWrench ? ContinueCarWrench->GetComponent<WrenchController>() : nullptr) {
        wrench->onShow();
    }
    PopContinueButton();
    // A challenge takes its number from the stored data, a normal level from its index; the flag
    // tells the title which kind it is.
    SetLevelNumber(special ? PersistentData::LoadSpecialLevelNumber() : context().Level().Index(), special);
}

void ContinueMenu::ShowChallengeView() {
    UIObjects::SetActive(SimpleView, false);
    UIObjects::SetActive(SpecialView, true);
    if (!filledLives) {
        return;
    }
    // The stored count still includes the life at stake, because Leave takes it off later. With 2
    // lives left, two are filled and the element at index 1 beats.
    const int lives = PersistentData::LoadSpecialLevelLives();
    filledLives->SetFill(lives, VessaConfigAccess::GetSpecialLevelLives());
    if (engine::GameObject* last = filledLives->GetElementByIterator(lives - 1)) {
        PulseLife(*last);
    }
}

// The life at stake beats like a heart.
void ContinueMenu::PulseLife(engine::GameObject& life) {
    // One beat lasts 0.65 s: 0.15 up, 0.075 back, 0.15 up, 0.15 down and a rest of 0.125. The loop
    // has no end of its own, so OnKill puts the scale back to 1 in case it is stopped in the
    // middle of a beat.
    engine::Transform& t = life.transform();
    engine::Tweens()
        .Sequence()
        .Append(UIScale::To(t, LIFE_PULSE, 0.15f).SetEase(engine::Ease::Linear))
        .Append(UIScale::To(t, glm::vec3(1.05f), 0.075f))
        .Append(UIScale::To(t, LIFE_PULSE, 0.15f).SetEase(engine::Ease::Linear))
        .Append(UIScale::To(t, glm::vec3(1.0f), 0.15f))
        .AppendInterval(0.125f)
        .SetLoops(-1)
        .SetTarget(&t)
        .OnKill([&t] { t.SetLocalScale(glm::vec3(1.0f)); });
}

void ContinueMenu::SpawnCar() {
    // The previous copy goes first, so there is at most one at a time, even if the screen is shown
    // twice in a row.
    RemoveCar();
    CarUnlockSystem* cars = context().carUnlockSystem;
    const engine::GameObject* original = cars ? cars->GetSelectedCar() : nullptr;
    // Without a 3D view the copy hangs under the menu's own object. With no selected car or no
    // scene the screen opens without a car, and ContinueCar stays null.
    engine::GameObject* parent = carView ? &carView->Anchor() : &gameObject();
    if (!original || !parent->scene()) {
        return;
    }
    engine::GameObject& car = parent->scene()->Instantiate(*original, parent);
    ContinueCar = &car;
    Park(car);
    ShowUnderRepair(car);
    engine::Tweens().KillByTag(ROCK_TAG);
    engine::Tweens().KillByTarget(&car.transform());
    const CarPlacement placement = PlacementFor(cars->GetSelectedCarName());
    // The pose is local to the parent and replaces whatever the copy took over from the original
    // car.
    car.transform().SetLocalEulerAngles(CAR_ROTATION);
    car.transform().SetLocalScale(glm::vec3(placement.scale));
    car.transform().SetLocalPosition(placement.position);
}

// Rocks on its suspension while the wrench works: a little up, and back, forever.
void ContinueMenu::RockCar() {
    if (!ContinueCar) {
        return;
    }
    engine::Transform& t = ContinueCar->transform();
    struct Rock {
        glm::quat rest;
        float up = 0.0f;
        float down = 0.0f;
    };
    // The tween callbacks outlive this function, so the rest rotation and both angles live in
    // shared state that the callbacks keep alive.
    auto rock = std::make_shared<Rock>(Rock{t.localRotation()});
    auto apply = [rock, &t] {
        // Rotating from the stored rest pose, not from the current rotation, keeps small errors
        // from building up. In the first pass up climbs from 0 to 3 degrees in 0.45 s and holds,
        // then down runs from 0 to -3 in 0.3 s, so the sum is back at 0 after 0.75 s.
        t.SetLocalRotation(rock->rest * glm::angleAxis(glm::radians(rock->up + rock->down), glm::vec3(0, 0, 1)));
    };
    engine::Tweens()
        .Sequence()
        .Append(engine::Tweens()
                    .FromTo<float>(
                        [rock, apply](const float& a) {
                            rock->up = a;
                            apply();
                        },
                        0.0f, ROCK_ANGLE, ROCK_UP_TIME)
                    .SetEase(engine::Ease::OutSine))
        .Append(engine::Tweens()
                    .FromTo<float>(
                        [rock, apply](const float& a) {
                            rock->down = a;
                            apply();
                        },
                        0.0f, -ROCK_ANGLE, ROCK_DOWN_TIME)
                    .SetEase(engine::Ease::InOutSine))
        .SetLoops(-1)
        .SetTag(ROCK_TAG)
        .SetTarget(&t);
}

void ContinueMenu::PopContinueButton() {
    // Breathing left from an earlier showing would pull on the same scale as the pop, so it is
    // stopped before the scale is set to 0.
    engine::Tweens().KillByTag(BREATHE_TAG);
    engine::Tweens().KillByTag(SCENE_ANIMATION_TAG);
    if (!ContinueButton) {
        return;
    }
    engine::Transform& t = ContinueButton->transform();
    engine::Tweens().KillByTarget(&t);
    t.SetLocalScale(glm::vec3(0.0f));
    engine::Tweens()
        .Sequence()
        .AppendInterval(BUTTON_DELAY)
        .Append(UIScale::To(t, glm::vec3(1.0f), BUTTON_POP_TIME).SetEase(engine::Ease::OutElastic, 0.75f, 1.0f))
        .AppendCallback([&t] {
            // Breathing begins 0.8 s after the start, once the 0.4 s delay and the 0.4 s pop are
            // over. It is a separate endless tween with its own tag, so the sequence itself can
            // end. Yoyo takes the scale from 1 to 1.085 and back in one second.
            UIScale::To(t, glm::vec3(BUTTON_BREATHE_SCALE), BUTTON_BREATHE_TIME)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetTag(BREATHE_TAG)
                .SetTarget(&t);
        })
        .SetTarget(&t);
}

void ContinueMenu::UpdateContinueButton() {
    if (auto* controller = ContinueButton ? ContinueButton->GetComponent<ContinueButtonController>() : nullptr) {
        controller->Check();
    }
}

// The clock only runs while the screen takes input: not during the fade after the player has chosen.
void ContinueMenu::Update() {
    if (timePassed < timeTotal && group().interactable()) {
        Countdown();
    }
}

void ContinueMenu::Countdown() {
    timePassed += engine::Time::deltaTime();
    // The input flag is switched on here, so this branch runs once per showing and the fade is not
    // started again each frame.
    if (timePassed >= timeNoThanks && noThanks && !noThanks->interactable()) {
        UIFade::SetInput(*noThanks, true);
        UIFade::To(*noThanks, 1.0f, NO_THANKS_FADE);
    }
    if (timePassed > timeTotal) {
        Leave();
    }
    if (timer) {
        // The ring shows the share of time left: after 4 of 10 seconds it is filled to 0.6.
        timer->SetFillAmount((timeTotal - timePassed) / timeTotal);
    }
}

// Declined or timed out: a challenge loses a life here, and the game-over screen comes.
void ContinueMenu::Leave() {
    // The life is stored before game over is entered, so the count read from then on is the new
    // one. When the last life goes, 1 becomes 0 and the time of the loss is saved too.
    if (context().Level().IsSpecial()) {
        PersistentData::DecrementSpecialLevelLives();
        if (PersistentData::LoadSpecialLevelLives() <= 0) {
            PersistentData::SaveSpecialLevelDiestamp();
        }
    }
    if (owner) {
        owner->EnterGameOver(true, false);
    }
    // Hide does the same clearing. RemoveCar returns at once when the car is already gone, so it
    // does not matter which of the two comes first.
    RemoveCar();
    SetCarSceneActive(false);
}

void ContinueMenu::OnNoThanks() {
    Leave();
    UISound::Play(&Audio::uiClick);
}

void ContinueMenu::OnContinue() {
    UISound::Play(&Audio::uiClick);
    if (context().gameController) {
        context().gameController->Respawn();
    }
    if (owner) {
        owner->EnterGameplay(true);
    }
    // The copy is just switched off here; destroying it and stopping its rocking is left to
    // RemoveCar, which Hide calls.
    UIObjects::SetActive(ContinueCar, false);
}

// The car, wrench and smoke go as soon as hiding starts, while the clock is reset later, in
// OnHideFinished.
void ContinueMenu::Hide(bool with_animation) {
    UIPanel::Hide(with_animation);
    RemoveCar();
    SetCarSceneActive(false);
    if (auto* wrench = ContinueCarWrench ? ContinueCarWrench->GetComponent<WrenchController>() : nullptr) {
        wrench->onHide();
    }
}

void ContinueMenu::OnHideFinished() {
    UIPanel::OnHideFinished();
    timePassed = 0.0f;
}

void ContinueMenu::RemoveCar() {
    if (!ContinueCar) {
        return;
    }
    // The rocking callbacks write to this car's transform, so they must end before it is
    // destroyed. Clearing the pointer afterwards lets later calls return early and lets RockCar
    // see that there is no car.
    engine::Tweens().KillByTag(ROCK_TAG);
    engine::Tweens().KillByTarget(&ContinueCar->transform());
    ContinueCar->SetActive(false);
    UIObjects::Destroy(ContinueCar);
    ContinueCar = nullptr;
}

void ContinueMenu::SetCarSceneActive(bool active) {
    UIObjects::SetActive(ContinueCarWrench, active);
    UIObjects::SetActive(CarSmoke, active);
}

void ContinueMenu::SetLevelNumber(int level, bool special) {
    if (LevelText) {
        LevelText->text = LevelHeader::Title(level, special);
    }
}

void ContinueMenu::SetProgress(int stageCount, int stage) {
    LevelHeader::ShowProgress(LevelProgress, LevelProgressSpecial, stageCount, stage);
}

// Does nothing when the normal progress bar is not set, so callers need not check for it.
void ContinueMenu::SetProgressInStage(float progress) {
    if (LevelProgress) {
        LevelProgress->SetStageProgress(progress);
    }
}
