/*
 * Assembles the game's UI in one pass: a canvas, a director on a separate object, and the screens,
 * each built below the canvas and most of them handed to the director as pointers. The order of
 * the Build calls is also the stacking order, since later children lie over earlier ones, so
 * moving a line changes what covers what.
 */
#include "ui/GameCanvas.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/AdvertPlaceholder.h"
#include "ui/AdvertPlaceholderLayout.h"
#include "ui/AndrodiRatePopup.h"
#include "ui/AndrodiRatePopupLayout.h"
#include "ui/ChallengeBeginPopupLayout.h"
#include "ui/ChallengeGoalPopupLayout.h"
#include "ui/ChallengeStartPopupLayout.h"
#include "ui/CoinsHudLayout.h"
#include "ui/ContinueMenuLayout.h"
#include "ui/CustomizeMenu.h"
#include "ui/CustomizeMenuLayout.h"
#include "ui/DailyRewardPopup.h"
#include "ui/DailyRewardPopupLayout.h"
#include "ui/GameOverMenuLayout.h"
#include "ui/GameWinMenuLayout.h"
#include "ui/GameplayMenuLayout.h"
#include "ui/MainMenu.h"
#include "ui/MainMenuLayout.h"
#include "ui/OutOfLivesPopupLayout.h"
#include "ui/PauseMenu.h"
#include "ui/PauseMenuLayout.h"
#include "ui/SaveNoticeLayout.h"
#include "ui/SettingsMenu.h"
#include "ui/SettingsMenuLayout.h"
#include "ui/UIDirector.h"

UIDirector& GameCanvas::Build(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    canvas.matchWidthOrHeight = 0.0f;  // portrait: the width is fixed, taller screens get more room

    // The director is not a child of the canvas, so it takes no place in the stacking order. It
    // exists before the screens so that each pointer can be stored as its screen is built.
    auto& director = scene.CreateObject("UIDirector").AddComponent<UIDirector>();
    director.mainMenu = &MainMenuLayout::Build(canvasObject);
    director.settingsMenu = &SettingsMenuLayout::Build(canvasObject);
    director.gameplayMenu = &GameplayMenuLayout::Build(canvasObject);
    director.continueMenu = &ContinueMenuLayout::Build(canvasObject);
    director.gameOverMenu = &GameOverMenuLayout::Build(canvasObject);
    director.gameWinMenu = &GameWinMenuLayout::Build(canvasObject);
    // The shop shows the balance above it, for buying.
    director.customizeMenu = &CustomizeMenuLayout::Build(canvasObject);
    // The balance shows over the level screens; popups cover it.
    director.coinsHud = &CoinsHudLayout::Build(canvasObject);
    // From here on the popups are built after the coin balance, which is why they cover it; a
    // popup placed above that line would have the balance drawn over it.
    director.outOfLivesPopup = &OutOfLivesPopupLayout::Build(canvasObject);
    director.challengeGoalPopup = &ChallengeGoalPopupLayout::Build(canvasObject);
    director.challengeStartPopup = &ChallengeStartPopupLayout::Build(canvasObject);
    director.challengeBeginPopup = &ChallengeBeginPopupLayout::Build(canvasObject);
    director.dailyRewardPopup = &DailyRewardPopupLayout::Build(canvasObject);
    director.androidRatePopup = &AndrodiRatePopupLayout::Build(canvasObject);
    // The pause lies over everything, the gameplay screen included.
    director.pause = &PauseMenuLayout::Build(canvasObject);
    // Progress that is not saved is told over every screen.
    SaveNoticeLayout::Build(canvasObject);
    // Built from the scene, not below this canvas, so its place in this list does not decide what
    // it covers. Like the save notice, it is not handed to the director.
    AdvertPlaceholderLayout::Build(scene).Attach();
    return director;
}
