#pragma once
#include <memory>

namespace engine {
class Mesh;
class PrefabFields;
}  // namespace engine

// Teaches the prefab reader every component type our content files use.
class PrefabTypes {
public:
    static void Register();

    // A primitive mesh by name with its sizes, e.g. {"mesh": "roundedBox", "size": [1, 0.5, 2], "rounding": 0.1};
    // "segments" and "rings" set how round cylinders, cones and spheres are. Null, with an error, for an
    // unknown kind. Equal shapes share one mesh, so the mesh must not be changed.
    static std::shared_ptr<engine::Mesh> ReadMesh(engine::PrefabFields& fields);

private:
    static void RegisterPhysics();
    static void RegisterVehicle();
    static void RegisterRendering();
    static void RegisterEffects();
};
