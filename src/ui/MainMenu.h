#pragma once
#include "ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The start screen between levels, over the car waiting on the first stage: title, level, tap to play,
// settings and car shop; on its show it may put up the challenge-ready and rate popups.
class MainMenu : public engine::Behaviour<MainMenu, UIPanel> {
public:
    static constexpr int SHOW_ANIMATION_ID = 421;
    static constexpr float SHOW_DELAY = 0.25f;
    static constexpr float LOGO_FADE = 0.5f;
    // The daily reward's offer comes this long after each showing.
    static constexpr float DAILY_REWARD_DELAY = 1.0f;
    // Where the car-shop button sits with the challenge button beside it.
    static constexpr float CUSTOMIZE_X_WITH_CHALLENGE = 275.0f;

    engine::GameObject* Logo = nullptr;
    engine::Text* LevelText = nullptr;
    engine::CanvasGroup* clearAllSnow = nullptr;
    engine::GameObject* Settings = nullptr;
    engine::RectTransform* Customize = nullptr;
    engine::Text* TapToStartText = nullptr;
    engine::GameObject* SpecialLevelButton = nullptr;

    void Show(bool with_animation) override;
    void Hide(bool with_animation) override;
    void SetLevelNumber(int level, bool special);
    void UpdateSpecialStageButton(bool with_animation);
    void FadeInLogo();

    void OnPlayButton();
    void OnSettingsButton();
    void OnCustomizeButton();
    void OnSpecialLevelButton();

private:
    void DoShow(bool with_animation);
    void OfferPopups();
    void SetMenuContent(bool firstLevel);
};
