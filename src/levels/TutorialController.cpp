/*
 * Runs the tutorial on the first level, level 0, by checking the level, stage and car in every
 * LateUpdate. The first tier slows the car and handles the arrows; the second ties the flow of
 * time to the player's input. Both change things outside this object, namely the time scale, the
 * car's top speed and the road markings, and EndTutorial puts them back.
 */
#include "levels/TutorialController.h"

#include "levels/Level.h"
#include "levels/LevelContext.h"
#include "levels/LevelController.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "snow/VisualsController.h"
#include "vehicle/Car.h"
#include "vehicle/Player.h"

void TutorialController::RemapReferences(const engine::ObjectMap& map) { tutorialArrows = map.Remap(tutorialArrows); }

void TutorialController::Start() {
    ShowArrows(false);
    if (!tutorialTier1) {
        tutorialTier2 = false;
    }
    tutorialTier1 = VessaConfigAccess::GetLevel1SuperTutorialEnabled();
    roadMarkings = VessaConfigAccess::GetLevel1RoadMarkingsEnabled();
    if (!roadMarkings) {
        SetRoadMarkingsAlpha(0.0f);
    }
}

void TutorialController::SetRoadMarkingsAlpha(float alpha) const {
    VisualsController* visuals = context.visuals;
    if (!visuals) {
        return;
    }
    for (const auto& material : visuals->roadMarkingsMaterials) {
        if (material) {
            glm::vec4 color = material->color();
            color.a = alpha;
            material->SetColor(color);
        }
    }
}

// The time scale is restored because the second tier may have stopped it. The top speed is
// restored only if LateUpdate has already found a car.
void TutorialController::EndTutorial() {
    gameObject().SetActive(false);
    engine::Time::SetTimeScale(1.0f);
    if (!roadMarkings) {
        SetRoadMarkingsAlpha(VessaConfigAccess::GetRoadMarkingsOpacity());
    }
    if (currentCar) {
        currentCar->MAX_SPEED = NORMAL_TOP_SPEED;
    }
}

void TutorialController::LateUpdate() {
    if (!tutorialTier1 && !tutorialTier2) {
        EndTutorial();
        return;
    }
    const LevelController* levels = context.levels;
    currentCar = context.CurrentCar();
    // Without a controller the level is -1, which matches neither branch below, so the tutorial
    // waits instead of ending.
    level = levels ? levels->level : -1;
    if (levels && levels->currentLevel) {
        stage = levels->currentLevel->stageNumber;
    }
    if (!currentCar) {
        return;
    }
    if (level == 0) {
        if (tutorialTier1) {
            RunFirstTier();
        }
        if (tutorialTier2) {
            RunSecondTier();
        }
    } else if (level > 0) {
        EndTutorial();
    }
}

void TutorialController::RunFirstTier() {
    // Set on every pass, so a car that replaces the current one is slowed too.
    currentCar->MAX_SPEED = TUTORIAL_TOP_SPEED;
    if (stage == 0) {
        if (!ArrowsShown()) {
            ShowArrows(true);
        }
    } else if (ArrowsShown() && !arrowDissapear.IsActive()) {
        StartArrowsDisappearing();
    }
}

// Once: the arrows shrink away, and a little later the road markings take their normal opacity.
void TutorialController::StartArrowsDisappearing() {
    arrowDissapear = engine::Tweens().Sequence();
    // The joined tweens shrink all arrows at the same time. The caller has checked that the arrows
    // exist.
    for (const auto& arrow : tutorialArrows->children()) {
        engine::Transform& t = arrow->transform();
        arrowDissapear.Join(engine::Tweens().To([&t] { return t.localScale(); },
                                                [&t](const glm::vec3& s) { t.SetLocalScale(s); }, glm::vec3(0.0f),
                                                ARROW_SHRINK_DURATION));
    }
    // Counted from the start of the sequence: the arrows are gone after 0.3 seconds, and the
    // markings follow about three seconds later.
    arrowDissapear.InsertCallback(MARKINGS_DELAY,
                                  [this] { SetRoadMarkingsAlpha(VessaConfigAccess::GetRoadMarkingsOpacity()); });
    // Kept alive after it finishes, so IsActive stays true and RunFirstTier does not start it
    // again.
    arrowDissapear.SetAutoKill(false).SetTarget(this);
}

// The first input other than 0 is locked in, and time then runs only while the input matches it.
// If 1 is locked, letting go to 0 sets the time scale to 0, and pressing 1 again sets it back to
// 1. A dead car clears the lock.
void TutorialController::RunSecondTier() {
    if (currentCar->dead) {
        lockedInput = NO_INPUT;
    } else if (lockedInput != NO_INPUT) {
        if (currentCar->MouseClick == lockedInput) {
            if (engine::Time::timeScale() < 1.0f) {
                engine::Time::SetTimeScale(1.0f);
            }
        } else if (engine::Time::timeScale() > 0.0f) {
            engine::Time::SetTimeScale(0.0f);
        }
        return;
    }
    if (currentCar->MouseClick != 0) {
        lockedInput = currentCar->MouseClick;
    }
}

bool TutorialController::ArrowsShown() const { return tutorialArrows && tutorialArrows->activeSelf(); }

void TutorialController::ShowArrows(bool shown) {
    if (tutorialArrows) {
        tutorialArrows->SetActive(shown);
    }
}
