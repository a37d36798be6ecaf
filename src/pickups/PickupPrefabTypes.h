#pragma once

// Teaches the prefab reader the components of the coin and snowman templates.
class PickupPrefabTypes {
public:
    static constexpr const char* EFFECTS_FOLDER = "Effects";

    static void Register();
};
