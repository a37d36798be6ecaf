/*
 * Maps ad start-up onto the bar's first half and the scene load onto its second, starting the load
 * just once because `loading` stays set.
 */
#include "core/LoadingScene.h"

#include "platform/ads/AdService.h"
#include "platform/scene/SceneManager.h"

void LoadingScene::GotoGame() { loading = engine::Scenes().LoadSceneAsync(GAME_SCENE); }

void LoadingScene::Update() {
    engine::AdService& ads = engine::Ads();
    ShowFill(0.5f * ads.InitializationProgress());
    if (ads.IsInitialized() && !loading) {
        GotoGame();
    }
    if (loading) {
        // A load progress of 0.6 shows as 0.8.
        ShowFill(0.5f + 0.5f * loading->progress());
    }
}

void LoadingScene::ShowFill(float fill) {
    if (LoadingBar) {
        LoadingBar->SetFillAmount(fill);
    }
    lastShownFill = fill;
}
