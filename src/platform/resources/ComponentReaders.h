#pragma once
#include <memory>

namespace engine {

class Mesh;
class PrefabFields;

// Teaches the prefab reader the engine's own components: rigid bodies, colliders, mesh and trail renderers,
// particle systems and blob shadows, and templates as ".json" resources.
class ComponentReaders {
public:
    static void Register();

    // A primitive mesh by name with its sizes, e.g. {"mesh": "roundedBox", "size": [1, 0.5, 2], "rounding": 0.1};
    // "segments" and "rings" set how round cylinders, cones and spheres are. Null, with an error, for an
    // unknown kind. Equal shapes share one mesh, so the mesh must not be changed.
    static std::shared_ptr<Mesh> ReadMesh(PrefabFields& fields);

private:
    static void RegisterPhysics();
    static void RegisterRendering();
};

}  // namespace engine
