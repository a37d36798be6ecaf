#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EdgeTracer.h"
#include "StageLayout.h"

namespace stagegen {

// Turns a stage layout into the stage's prefab document: the ground pieces (the first is "Ground", the
// others its children), the spawn point, the snow areas ("Grass" layer), the places the snow keeps clear
// of ("NoGrass" layer: the start, a margin along every outer edge, the corners that stick out, ponds, a ring
// around each obstacle), the obstacles, the curbs along the straight outer edges (a rim round discs) and
// the road markings.
class StageWriter {
public:
    using Json = nlohmann::ordered_json;

    static constexpr float kEdgeMargin = 1.4f;      // snow keeps this far from a drop
    static constexpr float kCornerCut = 3.0f;       // and this far from a corner that sticks out
    static constexpr float kClearance = 0.8f;       // and this far from an obstacle
    static constexpr float kSpawnHeight = 0.6f;     // the car's centre above the ground at its start
    static constexpr int kRendererTarget = 48;      // drawn pieces per stage, within the frame's draw calls
    static constexpr float kShortestCurb = 4.0f;     // curbs grow longer from here to keep within the target
    static constexpr float kSnowFieldHalfX = 15.0f;  // the snow field's reach (GrassController.worldLimits)
    static constexpr float kSnowFieldHalfZ = 20.0f;

    explicit StageWriter(const StageLayout& layout);

    Json Document() const;

private:
    Json StageObject() const;
    Json GroundObject() const;
    Json GroundPiece(std::size_t index, const std::string& name, const Footprint* parent) const;
    Json SpawnPoint() const;
    Json SnowAreas() const;
    Json SnowCuts() const;
    Json Ponds() const;
    Json Obstacles() const;
    Json Obstacle(const StageLayout::ObstacleSpec& spec, int index) const;
    Json Curbs() const;
    Json RoadMarkings() const;

    std::vector<Footprint> SnowShapes() const;
    std::string RimMaterial() const;
    int RenderersBesideCurbs() const;
    // Straight outer edges long enough for a curb: each gets at least one.
    int CurbRuns() const;
    // Which pieces get a base: the smallest go without when the stage would draw too much otherwise.
    std::vector<bool> ChooseBases() const;
    // The curb pieces along the outer edges, as long as needed to stay within the renderer target.
    std::vector<EdgeRun> CurbPieces() const;

    const StageLayout& layout_;
    EdgeTracer tracer_;
    std::vector<bool> bases_;
};

}  // namespace stagegen
