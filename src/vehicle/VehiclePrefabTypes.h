#pragma once

// Teaches the prefab reader the components of the car templates: the car, its sounds, its looks and effects.
class VehiclePrefabTypes {
public:
    static void Register();
};
