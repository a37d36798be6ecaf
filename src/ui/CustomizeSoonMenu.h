#pragma once
#include "ui/UIPanel.h"

namespace engine {
class GameObject;
}  // namespace engine

// The car shop's coming-soon panel: a car turning on its podium, a tune, and a way back to the main menu.
class CustomizeSoonMenu : public engine::Behaviour<CustomizeSoonMenu, UIPanel> {
public:
    engine::GameObject* backButton = nullptr;
    engine::GameObject* car_center = nullptr;  // carries the CustomizeCar

    void Show(bool with_animation) override;
    void Hide(bool with_animation) override;
    void OnBackButton();
};
