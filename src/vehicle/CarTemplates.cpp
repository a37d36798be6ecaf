/*
 * Returns the front entry of the loaded folder, so the loader's order decides which template is
 * used.
 */
#include "vehicle/CarTemplates.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

const engine::GameObject* CarTemplates::Selected() {
    const auto& cars = engine::Resources::LoadAll(FOLDER);
    if (cars.empty()) {
        engine::Log::Error(std::string("no car template in the content folder \"") + FOLDER + "\"");
        return nullptr;
    }
    return cars.front();
}
