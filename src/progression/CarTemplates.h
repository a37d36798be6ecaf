#pragma once

namespace engine {
class GameObject;
}

class CarUnlockSystem;

// Where the player's car template comes from: the collection's selected car at its driven tier, or,
// in a scene without a collection, the first tier of the catalogue's first car.
class CarTemplates {
public:
    // Null (with an error logged) when no car could be loaded.
    static const engine::GameObject* Selected(CarUnlockSystem* collection);
};
