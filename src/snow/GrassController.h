#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/events/Event.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "snow/GrassDestroyerRef.h"
#include "snow/TuftGrid.h"
#include "util/WiredEvent.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

class GrassDestroyer;

// The snow of the play area: thousands of identical tufts on a regular grid over the current stage, each
// only a matrix in an array, drawn instanced and removed one by one when a clearing volume passes over
// them. There is one in the scene; the level lays it out again over every stage it loads.
class GrassController : public engine::Behaviour<GrassController> {
public:
    static constexpr int BATCH_MAX = 1023;

    // Authoring values; the snow theme may overwrite them.
    bool realtimeUpdate = false;  // lay the field out again every frame
    bool validateUpdate = false;  // for the authoring tool, which would lay out again on every edit
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    glm::vec2 worldLimits{1.0f, 1.0f};  // half extents of the grid: X in [-x, x], Z in [-y, y]
    glm::vec3 scale{1.0f};
    float distance = 0.1f;  // grid spacing on both axes
    float randomPositionOffset = 0.0f;
    float randomScale = 0.0f;
    bool randomRotation = true;
    float rotation = 0.0f;  // yaw of every tuft when randomRotation is off

    // The clearing volumes registered now (the car's); the player clears the list when it replaces the car.
    std::vector<GrassDestroyerRef> destroyers;
    // Raised once per removed tuft with its position; handlers run in subscription order.
    engine::Event<glm::vec3> OnGrassDestroyed;
    // Raised when a snow look is put on the field, with the look's spacing (the coins on the snow follow it).
    WiredEvent<float> OnLookApplied;
    bool drawInstanced = false;  // set from the device when the controller starts

    // Lays the field out from scratch over the stage colliders present now; resets both counters.
    void SpawnGrassOnAreas();
    // Removes every remaining tuft in index order, one event each.
    void DestroyAllGrass();
    // Removes tuft `index` (layout order) with its event; false when it was already gone or out of range.
    bool DestroyGrass(int index);
    // Duplicates are kept.
    void AddDestroyer(GrassDestroyer& destroyer);

    int GetRemainingObjects() const { return field_->count - field_->destroyed; }
    int GetTotalObjects() const { return field_->count; }
    int GetDestroyedObjects() const { return field_->destroyed; }
    // Changes with every layout, so a reader holding on to tuft indices knows when they went stale.
    std::uint64_t LayoutNumber() const { return field_->layout; }
    // The live arrays, not copies; readers must not change them. A removed tuft keeps its slot with a
    // zero-scale matrix at the origin.
    void GetMatricesAndRemovedIndices(const std::vector<glm::mat4>*& outMatrices,
                                      const std::vector<bool>*& outRemoved) const;
    // The draw batches: views of `matrices`, so every draw sees the master array as it is then.
    const std::vector<std::span<const glm::mat4>>& batches() const { return field_->batchedMatrices; }
    // The indices (into `matrices`) of batch `batch`'s live tufts, which the draw reads; rebuilt only when a
    // tuft of that batch was removed since the last look.
    std::span<const std::uint32_t> LiveTufts(std::size_t batch);

    // Memory the field holds for its tufts (arrays, batches and clearing index).
    std::size_t memoryBytes() const;
    // {total, remaining, destroyed} for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Start() override;
    void Update() override;

private:
    void LayOutPoints(std::vector<glm::vec2>& points) const;
    glm::mat4 TuftMatrix(const glm::vec2& point) const;
    void GenerateBatchedMatrices();
    void RebuildLiveList(std::size_t batch);
    void Draw();
    void CheckDestroyers();
    void RemoveInstance(int index);
    // Removes the tuft and tells the listeners; false when a listener laid the field out again meanwhile.
    bool RemoveAndAnnounce(int index);

    // The laid-out field; a copy of the controller starts without one.
    struct Field {
        std::int32_t count = 0;
        std::int32_t destroyed = 0;
        std::vector<glm::mat4> matrices;  // one per tuft, in layout order
        std::vector<std::span<const glm::mat4>> batchedMatrices;
        std::vector<bool> removedIndexes;
        std::vector<std::vector<std::uint32_t>> liveInBatch;  // per batch, its live tufts' indices
        std::vector<bool> batchChanged;                       // a tuft was removed since its list was made
        TuftGrid grid;             // finds the tufts near a clearing volume
        std::vector<int> hits;     // reused by every clearing pass
        std::uint64_t layout = 0;  // bumped by every layout
    };

    engine::FreshOnCopy<Field> field_;
    std::vector<std::span<const std::uint32_t>> drawLists_;  // this frame's non-empty live lists
};
