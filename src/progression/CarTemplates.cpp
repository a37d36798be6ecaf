/*
 * Chooses the template the player's car is made from; callers get a borrowed pointer, since the
 * collection's lists and the kept catalogue hold it, and must handle null.
 */
#include "progression/CarTemplates.h"

#include "platform/log/Log.h"
#include "progression/CarCatalogue.h"
#include "progression/CarUnlockSystem.h"

const engine::GameObject* CarTemplates::Selected(CarUnlockSystem* collection) {
    if (collection) {
        return collection->GetSelectedCar();
    }
    const auto& cars = CarCatalogue::Content().cars;
    if (cars.empty() || cars.front().carTiers.empty()) {
        engine::Log::Error(std::string("no car in the content folder \"") + CarCatalogue::FOLDER + "\"");
        return nullptr;
    }
    return cars.front().carTiers.front();
}
