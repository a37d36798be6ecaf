#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StageGeometryCheck.h"
#include "StageProblem.h"
#include "levels/LevelLoaderData.h"
#include "persistence/PremadeLevelSimple.h"
#include "platform/scene/GameObject.h"

// Checks the stage files of a content folder the way the game reads them: every file of every catalogue
// folder under "Stages" loads through the prefab reader, names its root after the file, carries a Stage
// whose ID lies in its list's range and is unique there, and builds into a stage the car can clear (see
// StageGeometryCheck); the premade level lists name only stages that exist in the right list.
class StageChecker {
public:
    StageChecker(std::filesystem::path contentDir, StageGeometryCheck::Rules rules);

    // Loads and checks every stage file, and reports files the game would never load.
    void CheckStages();
    // Every identifier of `premades` names a loaded stage of the list its range points to; the stages of
    // challenge levels must come from the challenge list. `source` names the list in the report.
    void CheckPremades(const std::vector<PremadeLevelSimple>& premades, const std::string& source, bool challenges);

    const std::vector<StageProblem>& problems() const { return problems_; }

    // The stages of `contentDir` and the game's default premade lists, with the snow grid of the densest
    // snow look of that content.
    static std::vector<StageProblem> CheckContent(const std::filesystem::path& contentDir);

private:
    // The finest grid spacing among the snow looks the content lists; problems go to `problems`.
    static float DensestSnowSpacing(const std::filesystem::path& contentDir, std::vector<StageProblem>& problems);
    // The list whose range holds `id`, as the game's lookup by identifier decides; none outside every range.
    static std::optional<LevelLoaderData::Difficulty> ListOfId(std::int32_t id);
    static std::string FolderName(LevelLoaderData::Difficulty list);

    struct Loaded {
        std::string file;  // relative to the content folder
        LevelLoaderData::Difficulty list;
        std::unique_ptr<engine::GameObject> stage;
    };

    void Add(const std::string& file, const std::string& field, const std::string& reason);
    void LoadFolder(LevelLoaderData::Difficulty list);
    void CheckTemplate(const Loaded& loaded);
    void CheckIds();
    void CheckInScene(const Loaded& loaded);
    void CheckStrayFiles();
    LevelLoaderData Catalogue() const;

    std::filesystem::path contentDir_;
    StageGeometryCheck::Rules rules_;
    std::vector<Loaded> loaded_;
    std::vector<StageProblem> problems_;
};
