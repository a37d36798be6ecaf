/*
 * Applies the authored looks to a running level. Awake trims groundTintColors by the enable list
 * and sets the road markings' opacity. Normal levels choose tint and stage swap by level number,
 * wrapping round the lists. Challenge levels tint by specialGrassVisualIndex and
 * specialGrassGroundColorIndex, which RandomizeCurrentGrass, LoadSavedGrass and SetSpecificGrass
 * set together, so one of these has to run before ApplyGroundTint. A randomly drawn look and
 * colour are stored through PersistentData, where a resumed level finds them again.
 */
#include "snow/VisualsController.h"

#include <algorithm>
#include <cstddef>

#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "snow/GrassVisual.h"
#include "snow/MaterialSwapData.h"

namespace {

// Never negative, whatever the sign of the index.
std::size_t Wrap(int index, std::size_t count) {
    // `%` keeps the sign of the index, hence the second step: index -1 with 3 entries gives -1,
    // then 2, then 2. `count` must not be 0; both callers test for an empty list first.
    const int n = static_cast<int>(count);
    return static_cast<std::size_t>(((index % n) + n) % n);
}

nlohmann::json ColorJson(const glm::vec4& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// The authored lists have to be filled before this runs: colours loaded later would escape the
// enable list, and a default look set later would not be applied.
void VisualsController::Awake() {
    // An unreadable enable list leaves every colour enabled.
    groundColorsConfig_values = VessaConfigAccess::GetGroundColorsObject().value_or(std::vector<std::int32_t>{});
    RemoveDisabledGroundColors();
    ApplyRoadMarkingsOpacity();
    if (defaultApplyVisual) {
        ApplyGrass(defaultApplyVisual);
    }
}

void VisualsController::RemoveDisabledGroundColors() {
    const std::size_t listed = groundColorsConfig_values.size();
    // Runs from the back so that erasing doesn't shift colours still to be tested away from their
    // entries in the enable list. With values {1, 0} and three colours, 2 is unlisted and stays, 1
    // goes, 0 stays.
    for (std::size_t i = groundTintColors.size(); i-- > 0;) {
        const bool enabled = i >= listed || groundColorsConfig_values[i] == 1;
        if (!enabled) {
            groundTintColors.erase(groundTintColors.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Changes the alpha of the listed material objects themselves, not of copies.
void VisualsController::ApplyRoadMarkingsOpacity() const {
    const float opacity = VessaConfigAccess::GetRoadMarkingsOpacity();
    for (const auto& material : roadMarkingsMaterials) {
        glm::vec4 color = material->color();
        color.a = opacity;
        material->SetColor(color);
    }
}

// A challenge level doesn't wrap: an index outside its look's groundColors gives no tint. That
// covers looks without ground colours, for which ClampedColorIndex returns 0.
std::optional<glm::vec4> VisualsController::GroundTint() const {
    if (specialLevel) {
        const int count = static_cast<int>(grassVisuals.size());
        if (specialGrassVisualIndex < 0 || specialGrassVisualIndex >= count) {
            return std::nullopt;
        }
        const auto& colors = grassVisuals[static_cast<std::size_t>(specialGrassVisualIndex)]->groundColors;
        if (specialGrassGroundColorIndex < 0 || specialGrassGroundColorIndex >= static_cast<int>(colors.size())) {
            return std::nullopt;
        }
        return colors[static_cast<std::size_t>(specialGrassGroundColorIndex)];
    }
    if (groundTintColors.empty()) {
        return std::nullopt;
    }
    return groundTintColors[Wrap(LevelIndex() + groundColorOffset, groundTintColors.size())];
}

void VisualsController::ApplyGroundTint(engine::GameObject* ground) {
    const std::optional<glm::vec4> tint = GroundTint();
    if (!tint) {
        if (specialLevel) {
            engine::Log::Warning("VisualsController.ApplyGroundTint: challenge look " +
                                 std::to_string(specialGrassVisualIndex) + " has no ground colour " +
                                 std::to_string(specialGrassGroundColorIndex) + "; the ground keeps its colour");
        }
        return;
    }
    if (!ground) {
        return;
    }
    const auto* own = ground->GetComponent<engine::MeshRenderer>();
    if (!own || !own->sharedMaterial()) {
        engine::Log::Warning("VisualsController.ApplyGroundTint: the ground \"" + ground->name() +
                             "\" has no renderer with a material; nothing to tint");
        return;
    }
    // One tinted copy shared by every piece of that material, so a later tint finds them all again.
    const std::shared_ptr<engine::Material> original = own->sharedMaterial();
    auto tinted = std::make_shared<engine::Material>(*original);
    tinted->SetColor(*tint);
    // Materials are compared by identity, so pieces drawn with another one keep it. `original`
    // holds the old material through the loop, while the renderers let go of it one by one.
    for (engine::MeshRenderer* renderer : ground->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->sharedMaterial() == original) {
            renderer->SetSharedMaterial(tinted);
        }
    }
    appliedTint_ = tint;
}

void VisualsController::ApplyMaterialSwapBasedOnLevel(engine::GameObject& stage) {
    if (VessaConfigAccess::GetBordersAlwaysRed() || materialSwaps.empty()) {
        return;
    }
    const auto& data = materialSwaps[Wrap(LevelIndex(), materialSwaps.size())];
    data->Apply(stage);
    appliedLevelSwap_ = data;
}

void VisualsController::ApplyWeightedMaterialSwap(engine::GameObject& stage) {
    // The draw is kept until ResetWeightedMaterialSwap, so repeated calls for one level apply the
    // same set. A draw of -1, when no weight is above 0, fails the range test and changes nothing.
    if (randomizedSwapIndex == -1) {
        randomizedSwapIndex = DrawWeightedSwapIndex();
    }
    if (randomizedSwapIndex < 0 || randomizedSwapIndex >= static_cast<int>(weightedMaterialSwaps.size())) {
        return;
    }
    weightedMaterialSwaps[static_cast<std::size_t>(randomizedSwapIndex)].data->Apply(stage);
}

int VisualsController::DrawWeightedSwapIndex() const {
    int total = 0;
    for (const WeightedMaterialSwap& entry : weightedMaterialSwaps) {
        total += entry.weight;
    }
    if (total <= 0) {
        return -1;
    }
    // Draws from 1 to the total and subtracts weights until nothing is left. With weights 3 and 1,
    // draws 1 to 3 stop at index 0, and 4 leaves 1, then 0, at index 1. A weight of 0 takes
    // nothing off, so its entry is never chosen.
    int a = engine::Random::Range(1, total + 1);
    for (std::size_t i = 0; i < weightedMaterialSwaps.size(); ++i) {
        a -= weightedMaterialSwaps[i].weight;
        if (a <= 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void VisualsController::LoadDefaultGrass() {
    if (!grassVisuals.empty()) {
        ApplyGrass(grassVisuals.front());
    }
}

void VisualsController::RandomizeCurrentGrass() {
    const int count = static_cast<int>(grassVisuals.size());
    if (count == 0) {
        engine::Log::Warning("VisualsController.RandomizeCurrentGrass: no snow looks to choose from");
        return;
    }
    const int previous = PersistentData::LoadSpecialLevelGrassIndex();
    // With one or two looks there is no choice, and the last is taken. From three on, the draw
    // covers 1 to count - 1, at least two looks, so there is one that differs from the previous.
    int index = count - 1;
    if (count > 2) {
        do {
            index = engine::Random::Range(1, count);
        } while (index == previous);
    }
    specialGrassVisualIndex = index;
    PersistentData::SaveSpecialLevelGrassIndex(index);
    const auto colors = static_cast<int>(grassVisuals[static_cast<std::size_t>(index)]->groundColors.size());
    specialGrassGroundColorIndex = engine::Random::Range(0, colors);
    PersistentData::SaveSpecialLevelGroundColorIndex(specialGrassGroundColorIndex);
    ApplyGrass(grassVisuals[static_cast<std::size_t>(index)]);
}

void VisualsController::LoadSavedGrass() {
    const int saved = PersistentData::LoadSpecialLevelGrassIndex();
    if (saved == -1) {
        RandomizeCurrentGrass();
        return;
    }
    const int count = static_cast<int>(grassVisuals.size());
    if (count == 0) {
        return;
    }
    // Never the normal look while there is a challenge look.
    specialGrassVisualIndex = std::min(std::max(saved, 1), count - 1);
    // A stored look may lie outside the list: with 4 looks, a saved 9 becomes 3 and a saved 0
    // becomes 1. The look's index is settled first, because the colour is clamped against that
    // look.
    specialGrassGroundColorIndex =
        ClampedColorIndex(specialGrassVisualIndex, PersistentData::LoadSpecialLevelGroundColorIndex());
    ApplyGrass(grassVisuals[static_cast<std::size_t>(specialGrassVisualIndex)]);
}

void VisualsController::SetSpecificGrass(int index) {
    if (index == -1) {
        LoadSavedGrass();
        return;
    }
    const int count = static_cast<int>(grassVisuals.size());
    if (count == 0) {
        return;
    }
    // Index 0, the normal look, can be chosen here even when there are others, unlike in
    // LoadSavedGrass. The choice isn't saved, and the current colour index is kept as far as the
    // new look allows.
    specialGrassVisualIndex = std::clamp(index, 0, count - 1);
    specialGrassGroundColorIndex = ClampedColorIndex(specialGrassVisualIndex, specialGrassGroundColorIndex);
    ApplyGrass(grassVisuals[static_cast<std::size_t>(specialGrassVisualIndex)]);
}

void VisualsController::ClearRandomGrassIndex() { PersistentData::SaveSpecialLevelGrassIndex(-1); }

// `themeIndex` must already be a valid index of grassVisuals; the callers clamp it first.
int VisualsController::ClampedColorIndex(int themeIndex, int colorIndex) const {
    const auto colors = static_cast<int>(grassVisuals[static_cast<std::size_t>(themeIndex)]->groundColors.size());
    return colors == 0 ? 0 : std::clamp(colorIndex, 0, colors - 1);
}

void VisualsController::ApplyGrass(const std::shared_ptr<GrassVisual>& visual) {
    visual->Apply();
    appliedGrass_ = visual;
}

int VisualsController::LevelIndex() { return PersistentData::LoadLevelNumber(); }

nlohmann::json VisualsController::StateJson() const {
    return {
        {"look", appliedGrass_ ? nlohmann::json(appliedGrass_->name) : nlohmann::json(nullptr)},
        {"groundTint", appliedTint_ ? ColorJson(*appliedTint_) : nlohmann::json(nullptr)},
        {"levelSwap", appliedLevelSwap_ ? nlohmann::json(appliedLevelSwap_->name) : nlohmann::json(nullptr)},
        {"weightedSwap", randomizedSwapIndex},
        {"groundTintColors", groundTintColors.size()},
        {"specialLevel", specialLevel},
    };
}
