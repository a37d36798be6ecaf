#pragma once

// Teaches the prefab reader every component type our content files use: the engine's own and the game's.
class GamePrefabTypes {
public:
    static void Register();
};
