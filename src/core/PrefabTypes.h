#pragma once

// Teaches the prefab reader every component type our content files use.
class PrefabTypes {
public:
    static void Register();

private:
    static void RegisterPhysics();
    static void RegisterVehicle();
    static void RegisterRendering();
};
