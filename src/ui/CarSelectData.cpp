/*
 * Fills the highlighted car's caption from its stored record. The name comes first, then the lock
 * state decides between the lock label and the stars with the level.
 */
#include "ui/CarSelectData.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "persistence/CarUnlock.h"
#include "progression/CarUnlockSystem.h"
#include "ui/UIFactory.h"
#include "ui/UIObjects.h"
#include "ui/UIProgressStars.h"

void CarSelectData::SetCar(const CarUnlock& data, const CarUnlockSystem* cars) {
    if (carName) {
        // With no collection or an empty visual name the text is cleared, so the name of the car
        // shown before doesn't linger.
        const std::string visualName = cars ? cars->GetVisualNameForName(data.name) : "";
        // The visual name stays the car's identifier in analytics; the player reads its localized form.
        carName->text = visualName.empty() ? "" : UIFactory::Localized(visualName);
    }
    const bool locked = data.IsLocked();
    if (carLockedLabel) {
        carLockedLabel->gameObject().SetActive(locked);
    }
    if (!stars) {
        return;
    }
    // A locked car has its stars and level hidden here, as SetCar on the stars runs only for an
    // owned one.
    if (locked) {
        UIObjects::SetActive(stars->starTarget, false);
        UIObjects::SetActive(stars->levelLabel ? &stars->levelLabel->gameObject() : nullptr, false);
    } else {
        stars->SetCar(data);
    }
}

void CarSelectData::RemapReferences(const engine::ObjectMap& map) {
    carName = map.Remap(carName);
    carLockedLabel = map.Remap(carLockedLabel);
    stars = map.Remap(stars);
}
