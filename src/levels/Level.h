#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "levels/LevelLoaderData.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

class LevelContext;
class LevelController;
class Stage;

// The level in play: builds its stage list (an override, a premade entry, the stored level or a new
// one), keeps a generated list stored while it is played, and builds one stage at a time.
class Level : public engine::Behaviour<Level> {
public:
    // The HUD's final-stage banner comes a moment after the last stage is on screen.
    static constexpr float FINAL_STAGE_BANNER_DELAY = 0.4f;

    static constexpr const char* NORMAL_NAME = "Level";
    static constexpr const char* SPECIAL_NAME = "SpecialLevel";

    LevelController* owner = nullptr;
    LevelLoaderData::Templates stages;
    Stage* currentStage = nullptr;
    std::int32_t stageNumber = 0;
    bool specialLevel = false;

    void Create(std::int32_t lvlnum);
    void CreateSpecial(std::int32_t specialLvlNum);
    void StartLevel();
    void LoadCurrentStage();
    void Restart();
    void UnloadAllStages();
    void LoadNextStage();
    void OnStageComplete();
    int GetStageCount() const { return static_cast<int>(stages.size()); }
    bool IsFinalStage() const { return GetStageCount() == stageNumber + 1; }
    bool IsComplete() const;
    bool IsSpecial() const { return specialLevel; }
    // The scene's parts, through the controller that owns the level (nothing without one).
    const LevelContext& Context() const;
    void SaveLevelData() const;
    void SaveSpecialLevelData() const;

private:
    // Each returns false when the level must be built again another way.
    bool BuildNormal(std::int32_t lvlnum);
    bool BuildSpecial(std::int32_t specialLvlNum);
    bool BuildPremade(const std::vector<std::int32_t>& stageIds);
    bool RestoreStored(const std::string& stored);
    void UseGenerated(LevelLoaderData::Templates generated);
    const LevelLoaderData& Data() const;
    void ShowLevelProgress() const;
    void PlaceCar() const;
};
