#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/PremadeLevelSimple.h"
#include "persistence/StageDifficulty.h"

namespace engine {
class GameObject;
}

// The stage catalogue: the stage templates sorted into lists by difficulty, the premade level lists,
// lookups by identifier and by stored name, and the generator of levels that have no premade entry.
class LevelLoaderData : public StageDifficulty {
public:
    static constexpr const char* STAGES_FOLDER = "Stages";

    using Templates = std::vector<engine::GameObject*>;

    bool LockOutPremadeLevels = false;
    Templates EasyStages;
    Templates MediumStages;
    Templates HardStages;
    Templates LaterEasyStages;
    Templates LaterHardStages;
    Templates SpecialStages;
    Templates NonGenerator;
    std::vector<PremadeLevelSimple> PremadeLevels;
    std::vector<PremadeLevelSimple> SpecialPremadeLevels;
    std::int32_t laterEasyStagesFrom = 15;
    std::int32_t laterHardStagesFrom = 30;

    // Fills every list from its content folder, names the stages and takes the premade lists
    // from the remote configuration unless they are locked.
    void LoadInLevels();
    // Names every template of every list "<difficulty>:<object name>" and sets its difficulty.
    void NameStages();
    // None when no template of the identifier's list has it; throws std::out_of_range for an
    // identifier outside every list's range.
    engine::GameObject* GetStageByID(std::int32_t id) const;
    // None for a name that is not "<difficulty 0..6>:<name>" of a template.
    engine::GameObject* GetStageByName(const std::string& stageName) const;
    engine::GameObject* GetRandomStageByDifficulty(std::int32_t d) const;
    Templates GenerateLevel(std::int32_t level) const;
    // The argument is not used: every challenge draws from the same list.
    Templates GenerateSpecialLevel(std::int32_t level) const;
    void PrintOutPremadeStagesJSON() const;

    // How many stages a generated level of this index has (random from index 10 on when max > 3).
    static int StageCount(std::int32_t level, int max);
    // The content folder of a list: "Stages/0Easy" and so on.
    static std::string Folder(Difficulty d);

    Templates& List(Difficulty d);
    const Templates& List(Difficulty d) const;

private:
    struct Pools {
        Templates easy;
        Templates medium;
        Templates hard;
    };

    Pools MakePools(std::int32_t level) const;
    static bool HardStagesAllowed(std::int32_t level);
    static Templates* PoolForPosition(Pools& pools, int position, int count, bool hardAllowed);
    // The single stage of a level when the stage count is 1: alternates easier and harder stages.
    static engine::GameObject* SingleStage(Pools& pools);
    static void LogGenerated(const Templates& stages);
    static void LoadFolder(Difficulty d, Templates& into);
};
