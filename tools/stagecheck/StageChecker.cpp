/*
 * Loads the stage files into templates, tests them one by one and against each other, and gathers
 * what is wrong as a list of problems instead of stopping at the first. CheckStages fills loaded_,
 * and the later checks read it: the ID check compares the templates, the geometry check builds
 * each one in a scene of its own, and CheckPremades looks stages up in a catalogue made from them.
 * CheckPremades therefore has to come after CheckStages. CheckContent runs the whole sequence,
 * starting with the snow spacing that the geometry rules need.
 */
#include "StageChecker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/GamePrefabTypes.h"
#include "persistence/PremadeLevelsHolder.h"
#include "levels/Stage.h"
#include "persistence/VessaGameConfig.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/records/JsonRecord.h"
#include "platform/resources/PrefabReader.h"
#include "platform/scene/SceneManager.h"
#include "snow/VisualsContent.h"

namespace {

namespace fs = std::filesystem;
using Difficulty = LevelLoaderData::Difficulty;

constexpr const char* kCheckScene = "StageCheck";

const Stage* StageOf(const engine::GameObject& object) { return object.GetComponent<Stage>(); }

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that is missing or can't be opened gives an empty list instead
    // of an exception; LoadFolder then reports it as having no stage files.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting keeps the report, and which of two duplicate IDs
    // counts as the first, the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

// A fresh, empty scene and physics world for one stage at a time.
void OpenCheckScene() {
    engine::Physics().Reset();
    engine::Scenes().Register(kCheckScene, [] { return std::vector<engine::SceneManager::BuildStep>{}; });
    engine::Scenes().LoadScene(kCheckScene);
    engine::Scenes().Tick();
}

void CloseCheckScene() {
    engine::Scenes().UnloadAll();
    engine::Physics().Reset();
}

std::vector<PremadeLevelSimple> DefaultPremades(std::string_view text) {
    return engine::JsonRecord::Read<PremadeLevelsHolder>(text).Value().premades;
}

}  // namespace

StageChecker::StageChecker(fs::path contentDir, StageGeometryCheck::Rules rules)
    : contentDir_(std::move(contentDir)), rules_(rules) {}

void StageChecker::Add(const std::string& file, const std::string& field, const std::string& reason) {
    problems_.push_back({file, field, reason});
}

std::string StageChecker::FolderName(Difficulty list) {
    return fs::path(LevelLoaderData::Folder(list)).filename().string();
}

// Asks the game's own lookup instead of repeating its ranges here, so the two can't drift apart.
// The lookup finds the probe only when the probe sits in the list that it searches for this ID,
// and that list is the answer.
std::optional<Difficulty> StageChecker::ListOfId(std::int32_t id) {
    // A stand-in template with that ID, offered to the game's lookup in one list after another.
    auto probe = engine::GameObject::CreateTemplate("probe");
    probe->AddComponent<Stage>().ID = id;
    for (int d = 0; d < LevelLoaderData::DIFFICULTY_COUNT; ++d) {
        LevelLoaderData catalogue;
        // The catalogue is new on each pass, so the probe is in exactly one list at a time.
        catalogue.List(static_cast<Difficulty>(d)) = {probe.get()};
        try {
            if (catalogue.GetStageByID(id) == probe.get()) {
                return static_cast<Difficulty>(d);
            }
        } catch (const std::out_of_range&) {
            // The lookup throws for an ID outside the ranges whatever the lists hold, so trying
            // the remaining lists would change nothing.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Meant to run once per checker: loaded_ is only ever added to, so a second call would load each
// file again and report its ID as already used by itself.
void StageChecker::CheckStages() {
    GamePrefabTypes::Register();
    for (int d = 0; d < LevelLoaderData::DIFFICULTY_COUNT; ++d) {
        LoadFolder(static_cast<Difficulty>(d));
    }
    for (const Loaded& loaded : loaded_) {
        CheckTemplate(loaded);
    }
    CheckIds();
    for (const Loaded& loaded : loaded_) {
        // A template without a Stage was already reported by CheckTemplate, and CheckInScene
        // dereferences the component without a test.
        if (StageOf(*loaded.stage)) {
            CheckInScene(loaded);
        }
    }
    CheckStrayFiles();
}

void StageChecker::LoadFolder(Difficulty list) {
    const std::string folder = LevelLoaderData::Folder(list);
    const std::vector<fs::path> files = FilesIn(contentDir_ / folder);
    if (files.empty()) {
        Add(folder, "folder", "no stage files: the game needs stages in every catalogue list");
    }
    for (const fs::path& path : files) {
        const std::string file = folder + "/" + path.filename().string();
        if (path.extension() != ".json") {
            Add(file, "file", "not a .json file: the game loads only .json stage files");
            continue;
        }
        std::string error;
        auto stage = engine::PrefabReader::ReadFile(path, error);
        if (!stage) {
            Add(file, "file", "does not load: " + error);
            continue;
        }
        loaded_.push_back({file, list, std::move(stage)});
    }
}

void StageChecker::CheckTemplate(const Loaded& loaded) {
    const std::string stem = fs::path(loaded.file).stem().string();
    if (loaded.stage->name() != stem) {
        Add(loaded.file, "object.name", "the root object is named \"" + loaded.stage->name() +
                                            "\" but must be named after its file, \"" + stem + "\"");
    }
    if (!StageOf(*loaded.stage)) {
        Add(loaded.file, "object.components", "the root object has no \"Stage\" component");
    }
}

void StageChecker::CheckIds() {
    // Keyed by list and ID, so the same ID in two folders is no duplicate here; the range check
    // above reports the copy in the wrong folder. emplace keeps the earliest entry: if a, b and c
    // share an ID, both b and c are said to clash with a.
    std::map<std::pair<Difficulty, std::int32_t>, std::string> first;
    for (const Loaded& loaded : loaded_) {
        const Stage* stage = StageOf(*loaded.stage);
        if (!stage) continue;
        const std::optional<Difficulty> belongs = ListOfId(stage->ID);
        if (!belongs) {
            Add(loaded.file, "Stage.ID", "ID " + std::to_string(stage->ID) + " lies in no stage list's range");
        } else if (*belongs != loaded.list) {
            Add(loaded.file, "Stage.ID", "ID " + std::to_string(stage->ID) + " is outside the range of " +
                                             FolderName(loaded.list) + ": the game looks for it in " + FolderName(*belongs));
        }
        const auto [it, unique] = first.emplace(std::make_pair(loaded.list, stage->ID), loaded.file);
        if (!unique) {
            Add(loaded.file, "Stage.ID", "ID " + std::to_string(stage->ID) + " is already used by " + it->second);
        }
    }
}

void StageChecker::CheckInScene(const Loaded& loaded) {
    OpenCheckScene();
    // Builds a copy, so the template in loaded_ stays as it was read and can still serve the
    // catalogue.
    engine::GameObject& built = engine::Scenes().ActiveScene()->Instantiate(*loaded.stage);
    // No frame runs between building and checking, so the physics world is brought up to date by
    // hand.
    engine::Physics().SyncTransforms();
    StageGeometryCheck(built, *StageOf(built), rules_,
                       [&](const std::string& field, const std::string& reason) { Add(loaded.file, field, reason); })
        .Run();
    CloseCheckScene();
}

void StageChecker::CheckStrayFiles() {
    std::set<fs::path> folders;
    for (int d = 0; d < LevelLoaderData::DIFFICULTY_COUNT; ++d) {
        folders.insert(contentDir_ / LevelLoaderData::Folder(static_cast<Difficulty>(d)));
    }
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(contentDir_ / LevelLoaderData::STAGES_FOLDER, error)) {
        // Paths are compared as text, which works because both sides start from the same
        // contentDir_. Only direct children of a catalogue folder pass: a file in a subfolder of
        // one is reported too, as FilesIn doesn't descend either.
        if (entry.is_regular_file() && !folders.count(entry.path().parent_path())) {
            Add(fs::relative(entry.path(), contentDir_).string(), "file",
                "not in a catalogue folder (0Easy, 1Medium, ...): the game never loads it");
        }
    }
}

// The catalogue borrows raw pointers to templates that loaded_ owns, so it must not outlive this
// checker. Files without a Stage are left out.
LevelLoaderData StageChecker::Catalogue() const {
    LevelLoaderData catalogue;
    for (const Loaded& loaded : loaded_) {
        if (StageOf(*loaded.stage)) {
            catalogue.List(loaded.list).push_back(loaded.stage.get());
        }
    }
    return catalogue;
}

void StageChecker::CheckPremades(const std::vector<PremadeLevelSimple>& premades, const std::string& source,
                                 bool challenges) {
    const LevelLoaderData catalogue = Catalogue();
    for (std::size_t level = 0; level < premades.size(); ++level) {
        const auto& ids = premades[level].stageIds;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Both indices count from 0: premades[0].stageIds[2] is the third stage of the first
            // level.
            const std::string field = "premades[" + std::to_string(level) + "].stageIds[" + std::to_string(i) + "]";
            const std::optional<Difficulty> list = ListOfId(ids[i]);
            // This has to be tested before GetStageByID below, which throws for an ID outside the
            // ranges; ListOfId turns that into an empty result.
            if (!list) {
                Add(source, field, "ID " + std::to_string(ids[i]) + " lies in no stage list's range");
            } else if (challenges && *list != LevelLoaderData::SPECIAL_STAGES) {
                Add(source, field, "ID " + std::to_string(ids[i]) + " is no challenge stage (it belongs to " +
                                       FolderName(*list) + ")");
            } else if (!catalogue.GetStageByID(ids[i])) {
                Add(source, field, "no stage of " + FolderName(*list) + " has ID " + std::to_string(ids[i]));
            }
        }
    }
}

float StageChecker::DensestSnowSpacing(const fs::path& contentDir, std::vector<StageProblem>& problems) {
    const auto read = [&](const fs::path& file, nlohmann::json& into) {
        std::ifstream in(file);
        // Parsing without exceptions makes a missing file and a malformed one end the same way, as
        // a discarded value and one reported problem.
        into = nlohmann::json::parse(in, nullptr, false);
        if (into.is_discarded() || !into.is_object()) {
            problems.push_back({fs::relative(file, contentDir).string(), "file", "not a JSON object"});
            return false;
        }
        return true;
    };
    std::optional<float> densest;
    nlohmann::json visuals;
    if (read(contentDir / VisualsContent::kFileName, visuals)) {
        for (const auto& name : visuals.value("grassVisuals", nlohmann::json::array())) {
            nlohmann::json look;
            if (!name.is_string() || !read(contentDir / VisualsContent::kLooksFolder / (name.get<std::string>() + ".json"), look)) {
                continue;
            }
            if (look.contains("distance") && look["distance"].is_number() && look["distance"].get<float>() > 0.0f) {
                // The first usable look is compared with itself, later ones with the least so far:
                // distances 0.3, 0.2 and 0.25 leave 0.2. Looks without a positive number are
                // passed over, since zero would be no grid at all.
                densest = std::min(densest.value_or(look["distance"].get<float>()), look["distance"].get<float>());
            }
        }
    }
    return densest.value_or(StageGeometryCheck::Rules{}.snowSpacing);
}

std::vector<StageProblem> StageChecker::CheckContent(const fs::path& contentDir) {
    std::vector<StageProblem> problems;
    StageGeometryCheck::Rules rules;
    // Must precede the checker, which takes its own copy of the rules.
    rules.snowSpacing = DensestSnowSpacing(contentDir, problems);
    StageChecker checker(contentDir, rules);
    checker.CheckStages();
    checker.CheckPremades(DefaultPremades(VessaGameConfig::DEFAULT_PREMADE_LEVELS), "default premade_levels", false);
    checker.CheckPremades(DefaultPremades(VessaGameConfig::DEFAULT_SPECIAL_LEVEL_PREMADE), "default special_level_premade",
                          true);
    problems.insert(problems.end(), checker.problems().begin(), checker.problems().end());
    return problems;
}
