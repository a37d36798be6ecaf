#pragma once
#include <string_view>

#include <glm/glm.hpp>

#include "ui/UIPanel.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ProgressBar;
class UIElementFill;
class UIModelView;

// Offered a moment after the car was destroyed: the car parked under repair, a continue button that
// pops in and breathes, a countdown ring and a "no thanks" that comes after a short delay. Continuing
// puts the car back on the same stage; declining or running out of time leads to game over.
class ContinueMenu : public engine::Behaviour<ContinueMenu, UIPanel> {
public:
    static constexpr int ROCK_TAG = 881;
    static constexpr int BREATHE_TAG = 122;
    static constexpr int SCENE_ANIMATION_TAG = 124;
    static constexpr float NO_THANKS_FADE = 0.5f;

    // The car copy's size and place on the screen, by car.
    struct CarPlacement {
        float scale = 150.0f;
        glm::vec3 position{0.0f, -67.1f, -202.0f};
    };

    engine::Text* LevelText = nullptr;
    engine::Image* timer = nullptr;
    engine::CanvasGroup* noThanks = nullptr;
    ProgressBar* LevelProgress = nullptr;
    float timePassed = 0.0f;
    float timeTotal = 10.0f;
    float timeNoThanks = 2.0f;
    engine::GameObject* ContinueButton = nullptr;
    engine::GameObject* ContinueCar = nullptr;
    engine::GameObject* ContinueCarWrench = nullptr;
    engine::GameObject* CarSmoke = nullptr;
    engine::GameObject* SimpleView = nullptr;
    engine::GameObject* SpecialView = nullptr;
    ProgressBar* LevelProgressSpecial = nullptr;
    UIElementFill* filledLives = nullptr;
    // Where the car copy stands: a 3D view inside the screen.
    UIModelView* carView = nullptr;

    void Show(bool with_animation) override;
    void Hide(bool with_animation) override;
    void OnHideFinished() override;
    void OnContinue();
    void OnNoThanks();
    void SetLevelNumber(int level, bool special);
    void SetProgress(int stageCount, int stage);
    void SetProgressInStage(float progress);
    void UpdateContinueButton();

    static CarPlacement PlacementFor(std::string_view carName);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowChallengeView();
    void PulseLife(engine::GameObject& life);
    void SpawnCar();
    void RockCar();
    void PopContinueButton();
    void Countdown();
    void Leave();
    void RemoveCar();
    void SetCarSceneActive(bool active);
};
