/*
 * Keeps the snow as one matrix per tuft, draws the tufts that are left and removes those within
 * reach of the clearing volumes. A layout rebuilds the matrices, the removed flags, the search
 * grid and the batches together. A removal blanks the matrix and sets flags, and the next
 * instanced draw rebuilds the live lists of the batches touched. Update draws before it clears, so
 * a tuft removed by a volume is still seen in that frame.
 */
#include "snow/GrassController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Transform.h"
#include "snow/GrassDestroyer.h"
#include "snow/SnowAreaSampler.h"
#include "snow/SnowGridWalk.h"

namespace {

// Zero translation, identity rotation, zero scale: an instance that draws nothing.
glm::mat4 RemovedMatrix() {
    glm::mat4 m(0.0f);
    m[3][3] = 1.0f;
    return m;
}

// Translation x rotation (yaw degrees about world up; positive turns +Z towards +X) x scale, written out:
// laying out a stage builds tens of thousands of these.
glm::mat4 TranslateYawScale(const glm::vec3& position, float yaw, const glm::vec3& size) {
    const float radians = glm::radians(yaw);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat4 m(0.0f);
    // The columns are the turned axes times the scale: at yaw 90 and size 1, m[2] is (1, 0, 0), so
    // +Z points along +X.
    m[0] = glm::vec4(c * size.x, 0.0f, -s * size.x, 0.0f);
    m[1] = glm::vec4(0.0f, size.y, 0.0f, 0.0f);
    m[2] = glm::vec4(s * size.z, 0.0f, c * size.z, 0.0f);
    m[3] = glm::vec4(position, 1.0f);
    return m;
}

std::string CannotWalkMessage(const glm::vec2& limits, float spacing) {
    std::ostringstream text;
    text << "GrassController.SpawnGrassOnAreas: grid spacing " << spacing << " cannot walk the limits (" << limits.x
         << ", " << limits.y << "); no snow laid out";
    return text.str();
}

}  // namespace

void GrassController::Start() { drawInstanced = engine::Device::SupportsInstancing(); }

void GrassController::Update() {
    if (realtimeUpdate) {
        SpawnGrassOnAreas();
    }
    Draw();
    CheckDestroyers();
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) {
        SpawnGrassOnAreas();  // debug key
    }
}

void GrassController::SpawnGrassOnAreas() {
    Field& f = *field_;
    ++f.layout;
    // Reset before LayOutPoints, which may return without points: the field then ends up empty
    // instead of keeping the old tufts.
    f.count = 0;
    f.destroyed = 0;
    std::vector<glm::vec2> points;
    LayOutPoints(points);
    f.count = static_cast<std::int32_t>(points.size());

    std::vector<glm::mat4> laid;
    laid.reserve(points.size());
    for (const glm::vec2& point : points) {
        laid.push_back(TuftMatrix(point));
    }
    f.matrices = std::move(laid);  // exactly `count` long, whatever the last field held
    f.removedIndexes = std::vector<bool>(points.size(), false);
    f.grid.Build(f.matrices, distance);
    // Has to follow the move above: the batches are spans into the buffer f.matrices now owns, and
    // the old ones point at the buffer it gave up.
    GenerateBatchedMatrices();
    if (f.count > 0 && (!mesh || !material)) {
        engine::Log::Warning("GrassController: " + std::to_string(f.count) + " tufts laid out but no " +
                             (mesh ? "material" : "mesh") + " is set; the snow field is not drawn");
    }
}

void GrassController::LayOutPoints(std::vector<glm::vec2>& points) const {
    if (!SnowGridWalk::CanWalk(worldLimits, distance)) {
        engine::Log::Error(CannotWalkMessage(worldLimits, distance));
        return;
    }
    const SnowAreaSampler sampler(worldLimits);
    SnowGridWalk::ForEach(worldLimits, distance, [&](float x, float z) {
        if (sampler.IsSnow(glm::vec3(x, 0.0f, z))) {
            // World Z goes into the point's y, which TuftMatrix turns back into Z.
            points.emplace_back(x, z);
        }
    });
}

glm::mat4 GrassController::TuftMatrix(const glm::vec2& point) const {
    // The draws come in this order, one set per tuft.
    const float ox = engine::Random::Range(-1.0f, 1.0f);
    const float oz = engine::Random::Range(-1.0f, 1.0f);
    // A fixed rotation takes no draw, so switching randomRotation changes which random values the
    // scale and all later tufts get.
    const float yaw = randomRotation ? engine::Random::Value() * 360.0f : rotation;
    const float s = engine::Random::Value();

    const glm::vec3 position(point.x + ox * randomPositionOffset, 0.0f, point.y + oz * randomPositionOffset);
    // randomScale is the whole width of the spread around 1: with 0.4, s = 0 gives 0.8, s = 0.5
    // gives 1 and s = 1 gives 1.2.
    const float factor = (s - 0.5f) * randomScale + 1.0f;
    return TranslateYawScale(position, yaw, scale * factor);
}

void GrassController::GenerateBatchedMatrices() {
    Field& f = *field_;
    f.batchedMatrices.clear();
    // 2000 tufts make two batches, of 1023 and 977. An exact multiple adds an empty last batch
    // (1023 tufts give 1023 and 0), and an empty field has one empty batch; Draw leaves empty ones
    // out.
    const int batches = f.count / BATCH_MAX + 1;
    for (int i = 0; i < batches; ++i) {
        const int first = BATCH_MAX * i;
        f.batchedMatrices.emplace_back(f.matrices.data() + first, std::min(BATCH_MAX, f.count - first));
    }
    f.liveInBatch.assign(f.batchedMatrices.size(), {});
    f.batchChanged.assign(f.batchedMatrices.size(), true);
}

std::span<const std::uint32_t> GrassController::LiveTufts(std::size_t batch) {
    Field& f = *field_;
    if (f.batchChanged[batch]) {
        RebuildLiveList(batch);
    }
    return f.liveInBatch[batch];
}

void GrassController::RebuildLiveList(std::size_t batch) {
    Field& f = *field_;
    std::vector<std::uint32_t>& live = f.liveInBatch[batch];
    live.clear();
    const int first = static_cast<int>(batch) * BATCH_MAX;
    const int end = first + static_cast<int>(f.batchedMatrices[batch].size());
    for (int i = first; i < end; ++i) {
        if (!f.removedIndexes[i]) {
            // Indices count through the whole field, not the batch: batch 1 starts at 1023.
            live.push_back(static_cast<std::uint32_t>(i));
        }
    }
    // A cleared batch gives its memory back: it never fills again before the next layout.
    if (live.empty()) {
        live.shrink_to_fit();
    }
    f.batchChanged[batch] = false;
}

void GrassController::Draw() {
    if (!mesh || !material) {
        return;  // reported when laid out
    }
    Field& f = *field_;
    if (drawInstanced) {
        // Only live tufts are drawn: a cleared one would still cost nearly a live one's work on the GPU.
        // The draw copies the picked matrices straight from the master array.
        drawLists_.clear();
        // The collected spans stay valid through the draw, as rebuilding one batch's list leaves
        // the other lists where they are.
        for (std::size_t b = 0; b < f.batchedMatrices.size(); ++b) {
            if (const auto live = LiveTufts(b); !live.empty()) {
                drawLists_.push_back(live);
            }
        }
        engine::Graphics::DrawMeshInstanced(mesh, material, f.matrices.data(), drawLists_, 0);
        return;
    }
    for (int i = 0; i < f.count; ++i) {
        if (!f.removedIndexes[i]) {
            engine::Graphics::DrawMesh(mesh, f.matrices[i], material, 0);
        }
    }
}

void GrassController::CheckDestroyers() {
    Field& f = *field_;
    // Index loops: a listener may register volumes, clear the list or lay the field out again.
    for (std::size_t d = 0; d < destroyers.size(); ++d) {
        const GrassDestroyer* destroyer = destroyers[d].Active();
        if (!destroyer) {
            continue;
        }
        // The volume is read only here, before any listener runs, so its pointer is not used after
        // a listener may have cleared the list.
        f.grid.Collect(destroyer->transform().position(), destroyer->sqrRadius, f.matrices, f.removedIndexes, f.hits);
        for (std::size_t h = 0; h < f.hits.size(); ++h) {
            const int index = f.hits[h];
            // Checked again because a listener for an earlier hit may have removed this tuft.
            // After a new layout the remaining hits are stale, so the pass ends and the other
            // volumes wait for the next frame.
            if (!f.removedIndexes[index] && !RemoveAndAnnounce(index)) {
                return;
            }
        }
    }
}

void GrassController::DestroyAllGrass() {
    Field& f = *field_;
    for (int i = 0; i < f.count; ++i) {
        if (!f.removedIndexes[i] && !RemoveAndAnnounce(i)) {
            return;
        }
    }
}

bool GrassController::RemoveAndAnnounce(int index) {
    Field& f = *field_;
    const std::uint64_t layout = f.layout;
    // Read before the removal, which moves the matrix to the origin. Listeners run after the
    // removal, so they see the tuft as gone and the counters up to date.
    const glm::vec3 position = TuftGrid::PositionOf(f.matrices[index]);
    RemoveInstance(index);
    if (!OnGrassDestroyed.Empty()) {
        OnGrassDestroyed.Invoke(position);
    }
    return f.layout == layout;
}

bool GrassController::DestroyGrass(int index) {
    Field& f = *field_;
    if (index < 0 || index >= f.count || f.removedIndexes[index]) {
        return false;
    }
    RemoveAndAnnounce(index);
    return true;
}

// The index must be in range and not yet removed, or the tuft would be counted twice; callers
// check this. Index 1500 falls in batch 1500 / 1023 = 1, so only that batch's list is rebuilt.
void GrassController::RemoveInstance(int index) {
    Field& f = *field_;
    f.matrices[index] = RemovedMatrix();
    f.removedIndexes[index] = true;
    f.batchChanged[index / BATCH_MAX] = true;
    ++f.destroyed;
}

void GrassController::AddDestroyer(GrassDestroyer& destroyer) { destroyers.push_back(destroyer.Ref()); }

void GrassController::GetMatricesAndRemovedIndices(const std::vector<glm::mat4>*& outMatrices,
                                                   const std::vector<bool>*& outRemoved) const {
    // A new layout refills these same vectors, so the pointers still hold but indices into them go
    // stale.
    outMatrices = &field_->matrices;
    outRemoved = &field_->removedIndexes;
}

std::size_t GrassController::memoryBytes() const {
    const Field& f = *field_;
    // Counts capacity, not size, and takes flags as packed bits rounded up to whole bytes: 1001
    // flags take 126.
    std::size_t live = f.liveInBatch.capacity() * sizeof(std::vector<std::uint32_t>) + (f.batchChanged.capacity() + 7) / 8;
    for (const auto& list : f.liveInBatch) {
        live += list.capacity() * sizeof(std::uint32_t);
    }
    return live + f.matrices.capacity() * sizeof(glm::mat4) + (f.removedIndexes.capacity() + 7) / 8 +
           f.batchedMatrices.capacity() * sizeof(std::span<const glm::mat4>) + f.grid.memoryBytes() +
           f.hits.capacity() * sizeof(int);
}

nlohmann::json GrassController::StateJson() const {
    return {{"total", GetTotalObjects()}, {"remaining", GetRemainingObjects()}, {"destroyed", GetDestroyedObjects()}};
}
