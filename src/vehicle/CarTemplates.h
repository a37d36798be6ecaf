#pragma once

namespace engine {
class GameObject;
}

// Where the player's car template comes from until the car collection chooses it:
// the first car of the content folder "Cars".
class CarTemplates {
public:
    static constexpr const char* FOLDER = "Cars";

    // Null (with an error logged) when no car could be loaded.
    static const engine::GameObject* Selected();
};
