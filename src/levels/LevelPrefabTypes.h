#pragma once

// Teaches the prefab reader the components of stage and level content files.
class LevelPrefabTypes {
public:
    static void Register();
};
