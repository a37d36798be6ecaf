/*
 * Turns a StageLayout into the JSON tree of a prefab, from the ground slabs and snow markers to
 * the curbs and road markings. The constructor traces the ground's outline and settles which
 * pieces keep a base, and Document then builds the tree from that. Bases and curbs share one
 * target for drawn objects: ChooseBases gives up bases first, then CurbPieces fits the curbs into
 * what is left. RenderersBesideCurbs counts for both, so it has to follow a change in what the
 * other methods draw. The layout needs at least one ground piece, because the rest hang from the
 * first.
 */
#include "StageWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stagegen {

namespace {

using Json = StageWriter::Json;

constexpr float kGroundThickness = 1.0f;
constexpr float kBaseInset = 0.4f;  // the darker block under each piece
constexpr float kBaseHeight = 1.8f;
constexpr float kMarkerHeight = 0.2f;  // snow and hole markers only need to reach height 0
constexpr float kHoleHeight = 0.4f;
// Half of kCurbWidth, so that a curb moved inward by this ends flush with the ground's edge.
constexpr float kCurbInset = 0.3f;
constexpr float kCurbWidth = 0.6f;
constexpr float kCurbHeight = 0.2f;
constexpr float kShortestRun = 1.5f;  // shorter outer edges get no curb
constexpr float kRimWidth = 0.35f;  // how far a disc's rim shows beyond its edge
constexpr float kRimHeight = 0.3f;
constexpr float kStartPadWidth = 5.0f;  // snow-free ground around the spawn point
constexpr float kStartPadBehind = 2.5f;
constexpr float kStartPadAhead = 3.5f;
constexpr float kDecalHeight = 0.01f;  // drawn just above the ground
constexpr float kDashLength = 1.4f;
constexpr float kDashWidth = 0.3f;
constexpr float kDashPeriod = 3.0f;
constexpr float kFirstDash = 2.5f;
constexpr int kDiscSegments = 32;

// Works in double, because a float 0.35 would otherwise be written as 0.3499999940395355.
double Round(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

Json Vec(glm::vec3 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

// Pads to two digits, so stem "Snow" with index 3 gives Snow03, while 100 takes three digits.
std::string Numbered(const char* stem, int index) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d", stem, index);
    return text;
}

// Yaw folded into -180..180 and rounded, so that files show 90 rather than 89.99999.
float CleanYaw(float yaw) {
    // fmod keeps the sign, so one step either way is enough: 270 becomes -90, -270 becomes 90, and
    // -180 becomes 180.
    float folded = std::fmod(yaw, 360.0f);
    if (folded > 180.0f) folded -= 360.0f;
    if (folded <= -180.0f) folded += 360.0f;
    return static_cast<float>(Round(folded));
}

// The transform keys after the name (and layer), in the order the prefab format lists them.
Json Placed(const std::string& name, glm::vec3 position, float yaw = 0.0f, const char* layer = nullptr) {
    Json object = {{"name", name}};
    if (layer) {
        object["layer"] = layer;
    }
    object["position"] = Vec(position);
    if (CleanYaw(yaw) != 0.0f) {
        object["rotation"] = Vec({0.0f, CleanYaw(yaw), 0.0f});
    }
    return object;
}

Json Group(const std::string& name, Json children) { return {{"name", name}, {"children", std::move(children)}}; }

Json BoxCollider(glm::vec3 size) { return {{"type", "BoxCollider"}, {"size", Vec(size)}}; }

Json CylinderCollider(float radius, float height) {
    return {{"type", "CylinderCollider"}, {"radius", Round(radius)}, {"height", Round(height)}};
}

Json BoxRenderer(const char* mesh, glm::vec3 size, const std::string& material) {
    return {{"type", "MeshRenderer"}, {"mesh", mesh}, {"size", Vec(size)}, {"material", material}};
}

Json CylinderRenderer(const char* mesh, float radius, float height, const std::string& material) {
    return {{"type", "MeshRenderer"}, {"mesh", mesh},         {"radius", Round(radius)},
            {"height", Round(height)}, {"segments", kDiscSegments}, {"material", material}};
}

// A marker object on a snow layer covering `shape` at ground height.
Json Marker(const std::string& name, const char* layer, const Footprint& shape, float height) {
    // The marker is centred on height 0, so it reaches half its height above the ground and half
    // below. The y of a flat footprint becomes z here.
    Json object = Placed(name, {shape.centre().x, 0.0f, shape.centre().y}, shape.yaw(), layer);
    object["components"] = Json::array({shape.kind() == Footprint::Kind::Disc
                                            ? CylinderCollider(shape.radius(), height)
                                            : BoxCollider({shape.size().x, height, shape.size().y})});
    return object;
}

// A straight bar lying along a-b, `across` wide; axis-aligned bars keep their size in world axes so the
// file reads plainly.
struct Bar {
    glm::vec3 centre;
    glm::vec3 size;
    float yaw;
};

Bar BarAlong(glm::vec2 a, glm::vec2 b, float across, float height, float y) {
    const glm::vec2 middle = (a + b) * 0.5f;
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    const glm::vec3 centre(middle.x, y, middle.y);
    // The axis-aligned cases keep yaw 0 and swap the size instead: from (0, 0) to (0, 6) with
    // across 0.6, the bar is 0.6 in x and 6 in z. A slanted bar has its length along its own z and
    // is turned into place.
    if (std::abs(d.y) < 1e-3f) return {centre, {length, height, across}, 0.0f};
    if (std::abs(d.x) < 1e-3f) return {centre, {across, height, length}, 0.0f};
    return {centre, {across, height, length}, Footprint::YawOf(d)};
}

// Axis-aligned rectangles are cut to the snow field's reach: snow beyond it would never be laid.
Footprint ClipToSnowField(const Footprint& shape) {
    // Discs and slanted rectangles pass through uncut. A rectangle turned by 90 degrees is still
    // axis-aligned, which is why the code below works from Min and Max and not from size.
    if (shape.kind() != Footprint::Kind::Rect || std::fmod(std::abs(shape.yaw()), 90.0f) > 1e-3f) {
        return shape;
    }
    const glm::vec2 reach(StageWriter::kSnowFieldHalfX, StageWriter::kSnowFieldHalfZ);
    const glm::vec2 low = glm::max(shape.Min(), -reach);
    const glm::vec2 high = glm::min(shape.Max(), reach);
    // A rectangle wholly outside the field would get a negative size, so it shrinks to zero
    // instead.
    return Footprint::Rect((low + high) * 0.5f, glm::max(high - low, glm::vec2(0.0f)));
}

std::vector<Footprint> Shapes(const std::vector<StageLayout::Piece>& pieces) {
    std::vector<Footprint> shapes;
    for (const StageLayout::Piece& piece : pieces) {
        shapes.push_back(piece.shape);
    }
    return shapes;
}

float StraightLength(const std::vector<EdgeRun>& runs) {
    float total = 0.0f;
    for (const EdgeRun& run : runs) {
        // Curved runs add nothing, since discs are edged by a rim and take no curbs.
        total += run.curved ? 0.0f : run.Length();
    }
    return total;
}

// The dashes along a polyline, kDashLength long, one every kDashPeriod metres after the first kFirstDash.
std::vector<EdgeRun> Dashes(const std::vector<glm::vec2>& line) {
    std::vector<EdgeRun> dashes;
    // Here next and walked are distances from the start of the whole line, so the spacing carries
    // on through bends. On a straight 10 m line the dashes start at 2.5, 5.5 and 8.5; the last
    // ends at 9.9, and one at 11.5 no longer fits.
    float next = kFirstDash;
    float walked = 0.0f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec2 d = line[i + 1] - line[i];
        const float length = glm::length(d);
        const glm::vec2 along = d / length;
        while (next + kDashLength <= walked + length) {
            const glm::vec2 start = line[i] + along * (next - walked);
            dashes.push_back({start, start + along * kDashLength, {0.0f, 0.0f}});
            next += kDashPeriod;
        }
        walked += length;
    }
    return dashes;
}

// What an obstacle is made of, in its own frame: the footprint is what the snow keeps clear of.
struct ObstacleParts {
    const char* stem;
    float height;
    Json collider;
    Json look;
    Footprint footprint;
};

// A cone or a pine: round, drawn as a cone, hit at `hitRadius`.
ObstacleParts RoundObstacle(const char* stem, float radius, float hitRadius, float height, const char* material) {
    // The snow keeps clear of the drawn radius, not the hit radius: a pine is hit at 0.8 but
    // cleared from 1.0.
    return {stem, height, CylinderCollider(hitRadius, height), CylinderRenderer("cone", radius, height, material),
            Footprint::Disc({0.0f, 0.0f}, radius)};
}

// A rounded block, `size` long, high and deep.
ObstacleParts BlockObstacle(const char* stem, glm::vec3 size, float rounding, const char* material) {
    Json look = BoxRenderer("roundedBox", size, material);
    look["rounding"] = Round(rounding);
    return {stem, size.y, BoxCollider(size), std::move(look), Footprint::Rect({0.0f, 0.0f}, {size.x, size.z})};
}

ObstacleParts PartsOf(const StageLayout::ObstacleSpec& spec) {
    using Kind = StageLayout::ObstacleKind;
    switch (spec.kind) {
        case Kind::Pine:
            return RoundObstacle("Pine", 1.0f, 0.8f, 2.6f, "Pine");
        case Kind::Rock:
            return BlockObstacle("Rock", {spec.length, spec.length * 0.8f, spec.length}, spec.length * 0.15f, "Rock");
        case Kind::Barrier:
            return BlockObstacle("Barrier", {spec.length, 0.7f, 0.5f}, 0.12f, "BorderOrange");
        case Kind::Blocker:  // named so that removing obstacles remotely leaves it
            return BlockObstacle("RoadBlocker_", {spec.length, 1.0f, 0.6f}, 0.12f, "BorderA");
        case Kind::Cone:
            break;
    }
    return RoundObstacle("Cone", 0.35f, 0.35f, 0.9f, "BorderOrange");
}

}  // namespace

// bases_ starts with every base present, since ChooseBases copies this object and takes bases away
// from the copy. The call stands in the body so that the tracer and the full list are ready by
// then, whatever the order of the members.
StageWriter::StageWriter(const StageLayout& layout)
    : layout_(layout), tracer_(Shapes(layout.pieces())), bases_(layout.pieces().size(), true) {
    bases_ = ChooseBases();
}

Json StageWriter::Document() const {
    return {{"format", "snowsweep.prefab"}, {"version", 1}, {"object", StageObject()}};
}

// The first four children are written even when they hold nothing, while the four groups in the
// loop are dropped when empty.
Json StageWriter::StageObject() const {
    Json children = Json::array({GroundObject(), SpawnPoint(), SnowAreas(), SnowCuts()});
    for (Json group : {Ponds(), Obstacles(), Curbs(), RoadMarkings()}) {
        if (!group["children"].empty()) {
            children.push_back(std::move(group));
        }
    }
    return {{"name", layout_.name()},
            {"components", Json::array({{{"type", "Stage"}, {"ID", layout_.id()}}})},
            {"children", std::move(children)}};
}

Json StageWriter::GroundObject() const {
    const auto& pieces = layout_.pieces();
    // The other pieces become children of this one, so GroundPiece needs it to take its position
    // and yaw out of theirs.
    const Footprint& main = pieces.front().shape;
    Json ground = GroundPiece(0, "Ground", nullptr);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        ground["children"].push_back(GroundPiece(i, Numbered("Piece", static_cast<int>(i)), &main));
    }
    return ground;
}

// One slab whose top is at height 0, with its base under it; placed in the parent piece's frame.
Json StageWriter::GroundPiece(std::size_t index, const std::string& name, const Footprint* parent) const {
    const Footprint& shape = layout_.pieces()[index].shape;
    glm::vec2 at = shape.centre();
    float yaw = shape.yaw();
    // The first slab is 1 thick and sits at -0.5, which puts its top at 0. The others inherit that
    // -0.5 as its children, so their own height is 0.
    float y = -kGroundThickness * 0.5f;
    if (parent) {
        // The offset is turned back by the parent's yaw, because the parent's rotation applies to
        // its children again. With an unturned parent at (0, 10), a piece at (5, 12) is placed at
        // (5, 2).
        at = Footprint::Turn(shape.centre() - parent->centre(), -parent->yaw());
        yaw -= parent->yaw();
        y = 0.0f;
    }
    Json piece = Placed(name, {at.x, y, at.y}, yaw);
    // The slab's underside is 0.5 below its centre and the base's centre another 0.9 below that,
    // so the base hangs at -1.4 and touches the slab.
    Json base = Placed("Base", {0.0f, -(kGroundThickness + kBaseHeight) * 0.5f, 0.0f});
    Json children = Json::array();
    if (shape.kind() == Footprint::Kind::Disc) {
        piece["components"] = Json::array({CylinderCollider(shape.radius(), kGroundThickness),
                                           CylinderRenderer("cylinder", shape.radius(), kGroundThickness, "Ground")});
        base["components"] = Json::array({CylinderRenderer("cylinder", shape.radius() - kBaseInset, kBaseHeight, "GroundBase")});
        // Round edges get one coloured rim just under the top instead of a ring of straight curbs.
        Json rim = Placed("Rim", {0.0f, kGroundThickness * 0.5f - kDecalHeight - kRimHeight * 0.5f, 0.0f});
        // The rim's top ends 0.01 below the slab's top, so the two faces do not coincide and only
        // the outer 0.35 m shows from above.
        rim["components"] = Json::array({CylinderRenderer("cylinder", shape.radius() + kRimWidth, kRimHeight, RimMaterial())});
        children.push_back(std::move(rim));
    } else {
        const glm::vec3 size(shape.size().x, kGroundThickness, shape.size().y);
        const glm::vec3 baseSize(shape.size().x - 2 * kBaseInset, kBaseHeight, shape.size().y - 2 * kBaseInset);
        piece["components"] = Json::array({BoxCollider(size), BoxRenderer("box", size, "Ground")});
        base["components"] = Json::array({BoxRenderer("box", baseSize, "GroundBase")});
    }
    if (bases_[index]) {
        children.insert(children.begin(), std::move(base));
    }
    if (!children.empty()) {
        piece["children"] = std::move(children);
    }
    return piece;
}

Json StageWriter::SpawnPoint() const {
    const glm::vec2 at = layout_.spawn();
    return Placed("SpawnPoint", {at.x, kSpawnHeight, at.y}, layout_.spawnYaw());
}

// Snow paths replace the pieces entirely and are passed on untrimmed. Along straight edges the
// cuts still hold their snow back, since those follow the ground's outline and not the snow
// shapes.
std::vector<Footprint> StageWriter::SnowShapes() const {
    if (!layout_.snowPaths().empty()) {
        return layout_.snowPaths();
    }
    std::vector<Footprint> shapes;
    for (const StageLayout::Piece& piece : layout_.pieces()) {
        if (!piece.snow) continue;
        // A disc keeps its margin by shrinking; straight edges get a cut along them (SnowCuts).
        shapes.push_back(piece.shape.kind() == Footprint::Kind::Disc ? piece.shape.Grown(-kEdgeMargin) : piece.shape);
    }
    return shapes;
}

Json StageWriter::SnowAreas() const {
    Json areas = Json::array();
    for (const Footprint& shape : SnowShapes()) {
        // "Grass" marks where snow is laid, and "NoGrass" where it is kept away.
        areas.push_back(Marker(Numbered("Snow", static_cast<int>(areas.size())), "Grass", ClipToSnowField(shape),
                               kMarkerHeight));
    }
    return Group("Snow", std::move(areas));
}

Json StageWriter::SnowCuts() const {
    Json cuts = Json::array();
    const glm::vec2 forward = Footprint::Turn({0.0f, 1.0f}, layout_.spawnYaw());
    // The pad is 6 m deep, from 2.5 behind the spawn to 3.5 ahead, so its centre lies 0.5 ahead.
    // With the spawn at (0, -17) and yaw 0 it covers z from -19.5 to -13.5.
    const glm::vec2 padCentre = layout_.spawn() + forward * ((kStartPadAhead - kStartPadBehind) * 0.5f);
    cuts.push_back(Marker("StartPad", "NoGrass",
                          Footprint::Rect(padCentre, {kStartPadWidth, kStartPadAhead + kStartPadBehind}, layout_.spawnYaw()),
                          kHoleHeight));
    int edges = 0;
    for (const EdgeRun& run : tracer_.OuterRuns(1.0f, kEdgeMargin)) {
        if (run.curved) continue;  // discs keep their margin by shrinking their snow
        // Reaching on past its ends keeps the snow back from inner corners too.
        const glm::vec2 along = glm::normalize(run.b - run.a) * kEdgeMargin;
        // The bar is centred on the edge itself, so only its inner half, kEdgeMargin wide, takes
        // snow off this side.
        const Bar bar = BarAlong(run.a - along, run.b + along, 2.0f * kEdgeMargin, kHoleHeight, 0.0f);
        Json edge = Placed(Numbered("Edge", edges++), bar.centre, bar.yaw, "NoGrass");
        edge["components"] = Json::array({BoxCollider(bar.size)});
        cuts.push_back(std::move(edge));
    }
    // The car cannot turn away in time from snow deep in a corner.
    int corners = 0;
    for (const glm::vec2& corner : tracer_.OuterCorners()) {
        cuts.push_back(Marker(Numbered("Corner", corners++), "NoGrass", Footprint::Disc(corner, kCornerCut), kHoleHeight));
    }
    int bare = 0;
    for (const StageLayout::PondSpec& pond : layout_.ponds()) {
        // A drawn pond carries its own hole as a child (see Ponds), so only bare ones are cut
        // here.
        if (pond.material.empty()) {
            cuts.push_back(Marker(Numbered("Bare", bare++), "NoGrass", pond.shape, kHoleHeight));
        }
    }
    return Group("SnowCuts", std::move(cuts));
}

Json StageWriter::Ponds() const {
    Json ponds = Json::array();
    for (const StageLayout::PondSpec& pond : layout_.ponds()) {
        if (pond.material.empty()) continue;
        const Footprint& shape = pond.shape;
        Json object = Placed(Numbered("Pond", static_cast<int>(ponds.size())),
                             {shape.centre().x, kDecalHeight, shape.centre().y}, shape.yaw());
        object["components"] = Json::array(
            {shape.kind() == Footprint::Kind::Disc
                 ? CylinderRenderer("cylinder", shape.radius(), 2.0f * kDecalHeight, pond.material)
                 : BoxRenderer("plane", {shape.size().x, 0.0f, shape.size().y}, pond.material)});
        // The hole is a child of the pond, which already holds the position and yaw, so its shape
        // is centred on the origin and unturned. Using pond.shape here would apply them twice.
        const Footprint local = shape.kind() == Footprint::Kind::Disc ? Footprint::Disc({0.0f, 0.0f}, shape.radius())
                                                                       : Footprint::Rect({0.0f, 0.0f}, shape.size());
        Json hole = Marker("Hole", "NoGrass", local, kHoleHeight);
        // Takes back the pond's own height, so that the hole is centred on height 0 like the other
        // markers.
        hole["position"] = Vec({0.0f, -kDecalHeight, 0.0f});
        object["children"] = Json::array({std::move(hole)});
        ponds.push_back(std::move(object));
    }
    return Group("Ponds", std::move(ponds));
}

Json StageWriter::Obstacles() const {
    Json obstacles = Json::array();
    const auto& specs = layout_.obstacles();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // One index runs over all kinds, so a cone followed by a rock gives Cone00 and Rock01.
        obstacles.push_back(Obstacle(specs[i], static_cast<int>(i)));
    }
    return Group("Obstacles", std::move(obstacles));
}

// An obstacle with its collider, its look and, as a child, the ring of ground the snow keeps clear of.
Json StageWriter::Obstacle(const StageLayout::ObstacleSpec& spec, int index) const {
    const ObstacleParts parts = PartsOf(spec);
    const std::string name = Numbered(parts.stem, index);
    Json object = {{"name", name}, {"tag", "Obstacle"}};
    object.update(Placed(name, {spec.position.x, parts.height * 0.5f, spec.position.y}, spec.yaw));
    object["components"] = Json::array({parts.collider, parts.look, {{"type", "Obstacle"}}});
    Json ring = Marker("Clearance", "NoGrass", parts.footprint.Grown(kClearance), kHoleHeight);
    // Brings the ring down from the obstacle's middle to height 0; for a cone 0.9 high that is
    // 0.45.
    ring["position"] = Vec({0.0f, -parts.height * 0.5f, 0.0f});
    object["children"] = Json::array({std::move(ring)});
    return object;
}

std::string StageWriter::RimMaterial() const {
    // A rim is a single object and cannot alternate, so Striped gets the same colour as Solid.
    return layout_.curbStyle() == StageLayout::CurbStyle::Light ? "BorderB" : "BorderA";
}

// Reads bases_, so the result changes as ChooseBases clears entries in its copy. Two boxes and a
// disc, all with bases, plus three cones come to 3 + 2 * 2 + 3 = 10.
int StageWriter::RenderersBesideCurbs() const {
    int count = static_cast<int>(layout_.obstacles().size());
    for (std::size_t i = 0; i < layout_.pieces().size(); ++i) {
        const bool disc = layout_.pieces()[i].shape.kind() == Footprint::Kind::Disc;
        count += 1 + (bases_[i] ? 1 : 0) + (disc ? 1 : 0);  // the top, its base and a disc's rim
    }
    for (const StageLayout::PondSpec& pond : layout_.ponds()) {
        count += pond.material.empty() ? 0 : 1;
    }
    if (!layout_.road().empty()) {
        count += 1 + static_cast<int>(Dashes(layout_.road()).size());
    }
    return count;
}

// Counts one curb for each straight run that is long enough, without the splitting that CurbPieces
// may do, so ChooseBases reserves little room for curbs.
int StageWriter::CurbRuns() const {
    int runs = 0;
    for (const EdgeRun& run : tracer_.OuterRuns(kShortestCurb, 0.0f)) {
        runs += !run.curved && run.Length() >= kShortestRun ? 1 : 0;
    }
    return runs;
}

// Each pass drops the base of the smallest piece that still has one and lowers the count by one,
// so being 2 over the target costs the two smallest. Between equal areas the earlier piece goes
// first, and the loop also ends when no base is left.
std::vector<bool> StageWriter::ChooseBases() const {
    const auto area = [](const Footprint& shape) { return shape.size().x * shape.size().y; };
    // RenderersBesideCurbs reads the bases_ of its own object, so the trial has to be a whole
    // copy. Copying does not run the constructor above, so this method is not entered again.
    StageWriter trial(*this);
    const int curbs = CurbRuns();
    while (trial.RenderersBesideCurbs() + curbs > kRendererTarget) {
        int smallest = -1;
        for (std::size_t i = 0; i < trial.bases_.size(); ++i) {
            if (trial.bases_[i] && (smallest < 0 || area(layout_.pieces()[i].shape) <
                                                        area(layout_.pieces()[static_cast<std::size_t>(smallest)].shape))) {
                smallest = static_cast<int>(i);
            }
        }
        if (smallest < 0) {
            break;
        }
        trial.bases_[static_cast<std::size_t>(smallest)] = false;
    }
    return trial.bases_;
}

std::vector<EdgeRun> StageWriter::CurbPieces() const {
    // At least 8 curbs are allowed, even when everything else has used up the target.
    const int budget = std::max(8, kRendererTarget - RenderersBesideCurbs());
    // The first try is an even share: 120 m of straight edge with a budget of 40 gives 3 m, or
    // kShortestCurb if that is longer.
    float length = std::max(kShortestCurb, StraightLength(tracer_.OuterRuns(kShortestCurb, 0.0f)) / static_cast<float>(budget));
    for (;;) {
        std::vector<EdgeRun> pieces;
        for (const EdgeRun& run : tracer_.OuterRuns(length, 0.0f)) {
            if (run.curved || run.Length() < kShortestRun) continue;  // discs have their rim; mitre tips need none
            // Rounding can overshoot the budget, which is why the length grows and the loop
            // repeats. A run of 4.6 m at length 3 gives 1.53, so 2 pieces; one step later, at
            // 3.45, it gives 1.33, so 1. The minimum of 1 keeps a short run from vanishing.
            const int count = std::max(1, static_cast<int>(std::lround(run.Length() / length)));
            for (int i = 0; i < count; ++i) {
                const glm::vec2 step = (run.b - run.a) / static_cast<float>(count);
                pieces.push_back({run.a + step * static_cast<float>(i), run.a + step * static_cast<float>(i + 1),
                                  run.outward, run.curved});
            }
        }
        // Past the whole outline's length nothing merges any more; the checker reports a stage that draws too much.
        if (static_cast<int>(pieces.size()) <= budget || length > 200.0f) {
            return pieces;
        }
        length *= 1.15f;
    }
}

Json StageWriter::Curbs() const {
    using Style = StageLayout::CurbStyle;
    Json curbs = Json::array();
    for (const EdgeRun& piece : CurbPieces()) {
        // The minus moves the curb onto the ground, since outward points away from it.
        const glm::vec2 inset = -piece.outward * kCurbInset;
        const Bar bar = BarAlong(piece.a + inset, piece.b + inset, kCurbWidth, kCurbHeight, kCurbHeight * 0.5f);
        const int index = static_cast<int>(curbs.size());
        // The index runs on from one edge to the next, so the stripes keep alternating around the
        // outline.
        const bool light = layout_.curbStyle() == Style::Light || (layout_.curbStyle() == Style::Striped && index % 2 == 1);
        Json curb = Placed(Numbered("Curb", index), bar.centre, bar.yaw);
        curb["components"] = Json::array({BoxRenderer("box", bar.size, light ? "BorderB" : "BorderA")});
        curbs.push_back(std::move(curb));
    }
    return Group("Borders", std::move(curbs));
}

Json StageWriter::RoadMarkings() const {
    Json marks = Json::array();
    const auto& line = layout_.road();
    if (line.size() < 2) {
        return Group("RoadMarkings", std::move(marks));
    }
    // The first two points must differ, or there is no direction to normalize.
    const glm::vec2 first = glm::normalize(line[1] - line[0]);
    const glm::vec2 across(first.y, -first.x);
    const float halfWidth = layout_.startLineWidth() * 0.5f;
    const Bar start = BarAlong(line[0] - across * halfWidth, line[0] + across * halfWidth, 0.35f, 0.0f, kDecalHeight);
    Json startLine = Placed("StartLine", start.centre, start.yaw);
    startLine["components"] = Json::array({BoxRenderer("plane", start.size, "RoadMarkings")});
    marks.push_back(std::move(startLine));
    for (const EdgeRun& dash : Dashes(line)) {
        const Bar bar = BarAlong(dash.a, dash.b, kDashWidth, 0.0f, kDecalHeight);
        // The start line is already in marks, so one is taken off and the first dash becomes
        // Dash00.
        Json mark = Placed(Numbered("Dash", static_cast<int>(marks.size()) - 1), bar.centre, bar.yaw);
        mark["components"] = Json::array({BoxRenderer("plane", bar.size, "RoadMarkings")});
        marks.push_back(std::move(mark));
    }
    return Group("RoadMarkings", std::move(marks));
}

}  // namespace stagegen
