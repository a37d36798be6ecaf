#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "ui/UIPanel.h"

class AndroidRateStar;
class CarPreview;

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

// Asks once for a rating of one to five stars over a car whose tier can grow with the rating. The stars
// pulse until one is tapped, the close button comes after a configured delay, and four or five stars open
// the game's page in the store.
class AndrodiRatePopup : public engine::Behaviour<AndrodiRatePopup, UIPanel> {
public:
    static constexpr float SHOW_DELAY = 0.3f;
    static constexpr float STAR_PULSE_REST = 0.75f;
    static constexpr float COLOR_TIME = 0.5f;
    static constexpr int STORE_RATING = 4;
    static constexpr const char* RATED_CAR = "Trueno";
    static constexpr const char* STORE_ADDRESS = "market://details?id=";

    CarPreview* carPreview = nullptr;
    std::vector<AndroidRateStar*> stars;
    engine::GameObject* ButtonRate = nullptr;
    engine::CanvasGroup* ButtonClose = nullptr;
    glm::vec4 EnabledRateButtonColor{1.0f};
    glm::vec4 EnabledRateButtonOutlineColor{1.0f};
    glm::vec4 DisabledRateButtonColor{1.0f};
    glm::vec4 DisabledRateButtoOutlinenColor{1.0f};
    int rating = 0;

    // The flag is ignored: the popup always waits a moment and fades in.
    void Show(bool with_animation) override;
    // Always at once.
    void Hide(bool with_animation) override;
    void OnClickStar(int star);
    void OnRateButton();
    void OnCloseButton();
    void Exit(bool rated);

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Opened();
    void RefreshStars();
    void RefreshRateButton();
    void RefreshCar();
    void SetStarsInteractable(bool on);
};
