#pragma once

// Teaches the prefab reader the components that clear snow and throw it up.
class SnowPrefabTypes {
public:
    static void Register();
};
