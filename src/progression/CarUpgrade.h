#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// One car of the catalogue: its vehicle template per upgrade tier and the shop page that sells it.
struct CarUpgrade {
    std::string name;        // unique in the catalogue
    std::string visualName;  // reported to analytics and shown by the screens
    // Element k is the template of tier k + 1; null marks a template that is missing.
    std::vector<const engine::GameObject*> carTiers;
    std::int32_t unlockPageID = 0;
    // On a Weekly page: the car's place in the daily reward's order of prize cars (1 for the first).
    std::int32_t unlockRequirement = 0;
};
