/*
 * Switches the podium car and the panel's tune on and off together with the panel, and passes the
 * back button on to the director.
 */
#include "ui/CustomizeSoonMenu.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "ui/CustomizeCar.h"
#include "ui/UIDirector.h"

void CustomizeSoonMenu::Show(bool with_animation) {
    UIPanel::Show(with_animation);
    if (car_center) {
        car_center->SetActive(true);
    }
    if (auto* tune = gameObject().GetComponent<engine::AudioSource>()) {
        tune->SetEnabled(true);
        tune->Play();
    }
    // Runs after car_center has been activated; with no car_center or no CustomizeCar on it, the
    // panel opens without the animation.
    if (auto* car = car_center ? car_center->GetComponent<CustomizeCar>() : nullptr) {
        car->animateCar();
    }
}

void CustomizeSoonMenu::Hide(bool with_animation) {
    UIPanel::Hide(with_animation);
    if (car_center) {
        car_center->SetActive(false);
    }
    if (auto* tune = gameObject().GetComponent<engine::AudioSource>()) {
        tune->Stop();
        tune->SetEnabled(false);
    }
}

void CustomizeSoonMenu::OnBackButton() {
    if (owner) {
        owner->EnterMainMenu(true);
    }
}
