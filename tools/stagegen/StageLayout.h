#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Footprint.h"

namespace stagegen {

// The compact description of one stage, from which StageWriter makes its prefab file. Coordinates are
// metres on the ground plane: x across the screen (-15..15), z up the screen (-22..22); the ground's top
// is at height 0. Every call returns the layout, so a stage reads as one chain:
//
//   StageLayout("Easy03_Crossroads", 3)
//       .Ground(Footprint::Rect({0, 0}, {28, 10}))
//       .Ground(Footprint::Rect({0, 0}, {10, 40}))
//       .Spawn({0, -17})
//       .Pond(Footprint::Disc({8, 0}, 2))
//       .Cone({-8, 6});
//
// Snow covers every ground piece except pads, or only the snow paths when there are any; it keeps clear
// of the outer edges, the start, ponds and obstacles by itself.
class StageLayout {
public:
    enum class ObstacleKind { Cone, Barrier, Blocker, Rock, Pine };
    enum class CurbStyle { Striped, Solid, Light };

    struct Piece {
        Footprint shape;
        bool snow = true;
    };
    struct PondSpec {
        Footprint shape;
        std::string material;  // empty: bare ground, nothing drawn
    };
    struct ObstacleSpec {
        ObstacleKind kind;
        glm::vec2 position;
        float length;  // barriers and blockers: along their yaw; rocks: the edge of the block
        float yaw;
    };

    StageLayout(std::string name, int id);

    // Solid ground with snow on it.
    StageLayout& Ground(const Footprint& shape);
    // Solid ground that stays free of snow.
    StageLayout& Pad(const Footprint& shape);
    // Straight strips of ground `width` wide through the points, mitred at the bends.
    StageLayout& Path(const std::vector<glm::vec2>& points, float width);
    // The same, closed: the last point joins the first.
    StageLayout& Loop(const std::vector<glm::vec2>& points, float width);
    // A rectangular ring: the four sides of `outer`, each `lane` wide.
    StageLayout& Frame(glm::vec2 centre, glm::vec2 outer, float lane);
    // The axis-aligned rectangle `outer` with the pit `hole` (inside it) left open: up to four pieces.
    StageLayout& Surround(const Footprint& outer, const Footprint& hole);
    // Snow lies only on snow paths once there is one (still only on solid ground).
    StageLayout& SnowPath(const Footprint& shape);
    // Snow-free patch of the ground, drawn in `material` (e.g. "Ice"), or left bare with "".
    StageLayout& Pond(const Footprint& shape, std::string material = "Ice");
    StageLayout& Spawn(glm::vec2 at, float yaw = 0.0f);

    StageLayout& Cone(glm::vec2 at);
    // `count` cones evenly from `from` to `to` (both ends included).
    StageLayout& Cones(glm::vec2 from, glm::vec2 to, int count);
    StageLayout& Barrier(glm::vec2 centre, float length, float yaw = 0.0f);
    // A barrier that stays when the remote switch removes obstacles.
    StageLayout& Blocker(glm::vec2 centre, float length, float yaw = 0.0f);
    StageLayout& Rock(glm::vec2 at, float size = 2.0f);
    StageLayout& Pine(glm::vec2 at);

    // Dashed road markings along the line, and a start line across it at its first point.
    StageLayout& Road(const std::vector<glm::vec2>& centreLine, float startLineWidth);
    StageLayout& Curbs(CurbStyle style);

    const std::string& name() const { return name_; }
    int id() const { return id_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    const std::vector<Footprint>& snowPaths() const { return snowPaths_; }
    const std::vector<PondSpec>& ponds() const { return ponds_; }
    const std::vector<ObstacleSpec>& obstacles() const { return obstacles_; }
    glm::vec2 spawn() const { return spawn_; }
    float spawnYaw() const { return spawnYaw_; }
    const std::vector<glm::vec2>& road() const { return road_; }
    float startLineWidth() const { return startLineWidth_; }
    CurbStyle curbStyle() const { return curbStyle_; }

private:
    void Strips(const std::vector<glm::vec2>& points, float width, bool closed);

    std::string name_;
    int id_;
    std::vector<Piece> pieces_;
    std::vector<Footprint> snowPaths_;
    std::vector<PondSpec> ponds_;
    std::vector<ObstacleSpec> obstacles_;
    glm::vec2 spawn_{0.0f, -17.0f};
    float spawnYaw_ = 0.0f;
    std::vector<glm::vec2> road_;
    float startLineWidth_ = 0.0f;
    CurbStyle curbStyle_ = CurbStyle::Striped;
};

}  // namespace stagegen
