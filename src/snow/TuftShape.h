#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Mesh;
struct PrefabBuild;
}  // namespace engine

// A snow tuft's mesh made of a few primitives: a list of parts, each a primitive as prefab renderers name
// it ({"mesh": "cone", "radius": 0.2, "height": 0.6, "segments": 5}) or a mound (TuftMound: {"mesh":
// "mound", "size", "rounding", "segments", "rings"}), placed by "position", "rotation" (Euler degrees) and
// "scale" (positive), with an optional vertex "color" ([r, g, b, a], white when absent) that the
// material's colour multiplies. A tuft stands at y = 0 on the ground, so triangles wholly below it are
// left out, and corners that triangles share are stored once.
class TuftShape {
public:
    // One mesh of all the parts; null, with every problem in `build` under `place`, when a part is unusable.
    static std::shared_ptr<engine::Mesh> Build(const nlohmann::json& parts, const std::string& place,
                                               engine::PrefabBuild& build, std::string name);
};
