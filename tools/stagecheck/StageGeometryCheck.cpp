/*
 * Measures one stage built in a scene and passes each broken rule to a callback as a field and a
 * reason. The constructor turns the ground and the whole stage object into two lists of solids, so
 * the stage must be complete before the check is made; the stage and its object are held by
 * reference and must outlive it. Run then takes ground, spawn, snow, obstacles and renderers in
 * turn, and a failure in one does not stop the next. The spawn and snow checks rest on two shared
 * queries over those lists, OnGround and ObstacleDistance.
 */
#include "StageGeometryCheck.h"

#include <cmath>
#include <sstream>

#include "levels/Stage.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/MaterialLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "snow/GrassController.h"

namespace {

// A probe at exactly 0 would lie on the top face, where rounding could decide whether it counts as
// inside.
constexpr float kJustUnderTop = -0.05f;  // the ground's top is at height 0
constexpr float kLowestSpawn = 0.3f;
constexpr float kHighestSpawn = 1.0f;

// The precision counts significant digits, not decimals: 12.345 becomes "12.3" and 0.25 stays
// "0.25".
std::string Metres(float value) {
    std::ostringstream text;
    text.precision(3);
    text << value;
    return text.str();
}

std::string At(const glm::vec3& p) { return "(" + Metres(p.x) + ", " + Metres(p.z) + ")"; }

// "N tufts <what>, the first at (x, z)" for the tufts that fail a test.
template <typename Fails>
void ReportTufts(const std::vector<glm::vec3>& tufts, Fails fails, const std::string& what,
                 const StageGeometryCheck::Report& report) {
    int count = 0;
    glm::vec3 first(0.0f);
    for (const glm::vec3& tuft : tufts) {
        // The && stops before the increment for a tuft that passes, so count holds failures only,
        // and its old value is 0 just for the first of them.
        if (fails(tuft) && count++ == 0) {
            first = tuft;
        }
    }
    if (count > 0) {
        report("Snow", std::to_string(count) + " snow tufts " + what + ", the first at " + At(first));
    }
}

}  // namespace

StageGeometryCheck::StageGeometryCheck(engine::GameObject& stageObject, const Stage& stage, Rules rules, Report report)
    : object_(stageObject), stage_(stage), rules_(rules), report_(std::move(report)) {
    // Without a ground the list stays empty and OnGround is false everywhere, so the spawn check
    // can report as well as CheckGround.
    if (stage_.ground) {
        ground_ = Solid::Of(*stage_.ground, false);
    }
    obstacles_ = Solid::Of(object_, true);
}

void StageGeometryCheck::Run() {
    CheckGround();
    CheckSpawn();
    CheckSnow();
    CheckObstacles();
    CheckRenderers();
}

bool StageGeometryCheck::OnGround(const glm::vec3& point, float room) const {
    // Nine probes stand for the disc of radius room: -1 is the centre, 0 to 7 go round in steps of
    // 45 degrees. With a room of 1.5, i = 0 probes 1.5 m along x and i = 2 probes 1.5 m along z.
    // The point's own height is ignored.
    for (int i = -1; i < 8; ++i) {
        const float angle = glm::radians(45.0f * static_cast<float>(i));
        const glm::vec3 probe = point + (i < 0 ? glm::vec3(0.0f) : room * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
        const glm::vec3 underTop(probe.x, kJustUnderTop, probe.z);
        bool found = false;
        for (const Solid& solid : ground_) {
            // Each probe may be held by a different solid, so a ground put together from several
            // pieces counts as one.
            found = found || solid.Contains(underTop);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

float StageGeometryCheck::ObstacleDistance(const glm::vec3& point) const {
    // With no obstacles this value is returned as it is, so "closer than" tests pass without a
    // special case.
    float nearest = 1e9f;
    for (const Solid& solid : obstacles_) {
        nearest = std::min(nearest, solid.GroundDistance(point));
    }
    return nearest;
}

void StageGeometryCheck::CheckGround() {
    if (!stage_.ground) {
        report_("Ground", "the stage has no ground (a child named \"Ground\" or the Stage's \"ground\")");
        return;
    }
    const auto* own = stage_.ground->GetComponent<engine::MeshRenderer>();
    if (!own || own->sharedMaterial() != engine::MaterialLibrary::Find("Ground")) {
        report_("Ground", "the ground object's own renderer must draw the material \"Ground\": the level's "
                          "tint colours every piece that shares it");
    }
    if (ground_.empty()) {
        report_("Ground", "the ground has no collider: the car falls through it");
    }
    for (const engine::Collider* collider : stage_.ground->GetComponentsInChildren<engine::Collider>(true)) {
        const engine::Bounds box = collider->bounds();
        // Both corners are tested by absolute value, so one comparison covers the left and right,
        // near and far edges. The extra centimetre absorbs rounding: an edge at 15.005 passes, one
        // at 15.02 is reported. Height plays no part.
        if (glm::any(glm::greaterThan(glm::abs(glm::vec2(box.min().x, box.min().z)), kView + 0.01f)) ||
            glm::any(glm::greaterThan(glm::abs(glm::vec2(box.max().x, box.max().z)), kView + 0.01f))) {
            report_("Ground", collider->gameObject().name() + " reaches beyond the camera's view (x -15..15, z -22..22)");
        }
    }
}

void StageGeometryCheck::CheckSpawn() {
    if (!stage_.spawnPoint) {
        report_("SpawnPoint", "the stage has no spawn point (a child named \"SpawnPoint\" or the Stage's \"spawnPoint\")");
        return;
    }
    const engine::Transform& spawn = stage_.spawnPoint->transform();
    const glm::vec3 at = spawn.position();
    // World height serves as height above the ground because the ground's top is at 0. Both limits
    // are allowed values, and the check goes on after a report, so a bad height does not hide a
    // missing piece of ground.
    if (at.y < kLowestSpawn || at.y > kHighestSpawn) {
        report_("SpawnPoint", "the car starts " + Metres(at.y) + " m above the ground; it should be 0.3..1.0");
    }
    if (!OnGround(at, kSpawnRoom)) {
        report_("SpawnPoint", "the car starts at " + At(at) + " without 1.5 m of ground all round");
        return;
    }
    glm::vec3 ahead = spawn.forward();
    // Flattened and normalized, so that t below counts metres along the ground even when the spawn
    // point is tilted. The forward direction must have some horizontal part, or there is nothing
    // to normalize.
    ahead.y = 0.0f;
    ahead = glm::normalize(ahead);
    // Half a metre is exact in floating point, so the steps reach 12.0 itself: 24 points from 0.5
    // on. The walk ends at the first bad point, which makes the reported distance the nearest one.
    for (float t = 0.5f; t <= kRunway; t += 0.5f) {
        const glm::vec3 p = at + ahead * t;
        if (!OnGround(p, kRunwayRoom) || ObstacleDistance(p) < kRunwayRoom) {
            report_("SpawnPoint", "the car drives off at once but meets a drop or an obstacle " + Metres(t) +
                                      " m ahead, at " + At(p));
            return;
        }
    }
}

// Lets the game's own GrassController lay the snow on a temporary object in the stage's scene, so
// the tufts judged are those the game would place. Limits and spacing are set before the layout
// call that depends on them.
std::vector<glm::vec3> StageGeometryCheck::LayOutSnow(const glm::vec2& limits) const {
    auto& field = object_.scene()->CreateObject("StageCheckSnow").AddComponent<GrassController>();
    field.worldLimits = limits;
    field.distance = rules_.snowSpacing;
    field.SpawnGrassOnAreas();
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    std::vector<glm::vec3> tufts;
    for (const glm::mat4& m : *matrices) {
        // The fourth column of a glm matrix is its translation. The positions are copied out here
        // because the matrices are reached through the controller, which is destroyed before the
        // return.
        tufts.emplace_back(m[3]);
    }
    object_.scene()->Destroy(field.gameObject());
    return tufts;
}

void StageGeometryCheck::CheckSnow() {
    const std::vector<glm::vec3> tufts = LayOutSnow(rules_.snowField);
    if (tufts.empty()) {
        report_("Snow", "no snow is laid out: the stage needs a snow area (an object on the \"Grass\" layer with a "
                        "collider) over its ground within x -15..15, z -20..20");
        return;
    }
    if (static_cast<int>(tufts.size()) > kMaxTufts) {
        report_("Snow", std::to_string(tufts.size()) + " snow tufts, more than the " + std::to_string(kMaxTufts) +
                            " a stage may hold");
    }
    // A second layout, with limits one metre wider than the view (16 by 23), finds snow that the
    // real field cuts off: 1200 tufts against 1180 means 20 are never laid. The comparison comes
    // first because the sizes are unsigned and a negative difference would wrap round.
    const std::size_t everywhere = LayOutSnow(kView + glm::vec2(1.0f)).size();
    if (everywhere > tufts.size()) {
        report_("Snow", std::to_string(everywhere - tufts.size()) +
                            " snow tufts lie beyond the snow field's reach (x -15..15, z -20..20) and are never laid");
    }
    ReportTufts(tufts, [&](const glm::vec3& t) { return !OnGround(t, kSnowMargin); },
                "lie within 1.1 m of a drop, so only a car hanging over the edge clears them", report_);
    ReportTufts(tufts, [&](const glm::vec3& t) { return ObstacleDistance(t) < kObstacleGap; },
                "lie within 0.5 m of an obstacle, so only a crash clears them", report_);
    if (stage_.spawnPoint) {
        // Distance is taken in x and z only, since the spawn point hangs above the snow. A tuft at
        // height 0 and 1.9 m across from a spawn 1 m up would measure about 2.15 m in space and
        // escape the 2 m rule.
        const glm::vec3 spawn = stage_.spawnPoint->transform().position();
        ReportTufts(tufts,
                    [&](const glm::vec3& t) { return glm::length(glm::vec2(t.x - spawn.x, t.z - spawn.z)) < kSpawnClear; },
                    "lie within 2 m of the spawn point, where the car must start on bare ground", report_);
    }
}

void StageGeometryCheck::CheckObstacles() { CheckObstacleColliders(object_.transform()); }

void StageGeometryCheck::CheckObstacleColliders(const engine::Transform& at) {
    const engine::GameObject& object = at.gameObject();
    // Only the object's own collider counts: a tagged parent whose collider sits on a child is
    // reported. The recursion below takes this test to every descendant.
    if (object.CompareTag("Obstacle") && !object.GetComponent<engine::Collider>()) {
        report_("Obstacles", object.name() + " is tagged \"Obstacle\" but has no collider: the car drives through it");
    }
    for (int i = 0; i < at.childCount(); ++i) {
        CheckObstacleColliders(*at.GetChild(i));
    }
}

void StageGeometryCheck::CheckRenderers() {
    const std::size_t drawn = object_.GetComponentsInChildren<engine::MeshRenderer>(true).size();
    if (static_cast<int>(drawn) > kMaxRenderers) {
        report_("Renderers", std::to_string(drawn) + " drawn pieces, more than the " + std::to_string(kMaxRenderers) +
                                 " a stage may draw within the frame's draw calls");
    }
}
