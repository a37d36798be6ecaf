#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "snow/WeightedMaterialSwap.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

class GrassVisual;
class MaterialSwapData;

// Makes levels differ in look without new geometry: tints the stage's ground per level, swaps stage
// materials per level and by a weighted draw, fades the road markings and chooses the snow look.
// One in the game scene.
class VisualsController : public engine::Behaviour<VisualsController> {
public:
    std::vector<glm::vec4> groundTintColors;  // normal levels, cycled by level; disabled ones leave at creation
    std::vector<std::shared_ptr<MaterialSwapData>> materialSwaps;  // cycled by level
    std::vector<WeightedMaterialSwap> weightedMaterialSwaps;       // one draw per level
    int randomizedSwapIndex = -1;                                  // the level's draw; -1 until drawn
    std::vector<std::shared_ptr<engine::Material>> roadMarkingsMaterials;
    std::shared_ptr<engine::Material> podiumSpecial;         // the podium of challenge levels
    std::vector<std::shared_ptr<GrassVisual>> grassVisuals;  // the first is the normal look
    std::shared_ptr<GrassVisual> defaultApplyVisual;         // applied at creation when set
    int specialGrassVisualIndex = 0;
    int specialGrassGroundColorIndex = 0;
    std::vector<std::int32_t> groundColorsConfig_values;  // the remote enable list of groundTintColors

    // Whether the level being played is a challenge level; the level sets it when it builds one.
    bool specialLevel = false;
    // Added to the level index when choosing the tint (the debug menu moves it).
    int groundColorOffset = 0;

    // Tints every renderer on `ground` and below that shares the ground's own material; a stage
    // without a ground is left alone.
    void ApplyGroundTint(engine::GameObject* ground);
    void ApplyMaterialSwapBasedOnLevel(engine::GameObject& stage);
    void ApplyWeightedMaterialSwap(engine::GameObject& stage);
    void ResetWeightedMaterialSwap() { randomizedSwapIndex = -1; }

    void LoadDefaultGrass();
    // A new challenge level: a challenge look other than the last one, and one of its ground colours.
    void RandomizeCurrentGrass();
    // A resumed challenge level keeps its stored look.
    void LoadSavedGrass();
    // -1: the stored look.
    void SetSpecificGrass(int index);
    void ClearRandomGrassIndex();

    // The colour ApplyGroundTint would use now; none when nothing would be tinted.
    std::optional<glm::vec4> GroundTint() const;
    // The look applied last, the tint and the swaps, for the automation driver.
    nlohmann::json StateJson() const;

protected:
    void Awake() override;

private:
    void RemoveDisabledGroundColors();
    void ApplyRoadMarkingsOpacity() const;
    void ApplyGrass(const std::shared_ptr<GrassVisual>& visual);
    // The theme's colour index clamped into its ground colours (0 when it has none).
    int ClampedColorIndex(int themeIndex, int colorIndex) const;
    // Draws the weighted swap's index by weight; -1 when the weights add up to nothing.
    int DrawWeightedSwapIndex() const;
    static int LevelIndex();

    std::shared_ptr<GrassVisual> appliedGrass_;
    std::optional<glm::vec4> appliedTint_;
    std::shared_ptr<MaterialSwapData> appliedLevelSwap_;
};
