/*
 * Measures the game's content in two ways: how widely each car turns, and how each stage file
 * plays with a first-tier and a top-tier car. Measure ties it together: it takes the car figures
 * first, then goes through the sorted stage files, plays each one twice and reports it through the
 * progress callback. The helpers in the unnamed namespace look up a stage's id and the first level
 * that uses it.
 */
#include "ContentDrive.h"

#include <algorithm>

#include "TurningCircle.h"
#include "core/GamePrefabTypes.h"
#include "levels/LevelLoaderData.h"
#include "persistence/PremadeLevelsHolder.h"
#include "levels/Stage.h"
#include "persistence/VessaGameConfig.h"
#include "platform/records/JsonRecord.h"
#include "platform/resources/PrefabReader.h"
#include "progression/CarCatalogue.h"
#include "vehicle/Car.h"

namespace {

namespace fs = std::filesystem;
using Difficulty = LevelLoaderData::Difficulty;

// The first default premade level (1-based) that plays the normal stage `id`; 0 for none.
int FirstLevelOf(int id) {
    const auto premades =
        engine::JsonRecord::Read<PremadeLevelsHolder>(VessaGameConfig::DEFAULT_PREMADE_LEVELS).Value().premades;
    // The earliest level wins: a stage listed at indices 4 and 9 gives 5.
    for (std::size_t level = 0; level < premades.size(); ++level) {
        const auto& ids = premades[level].stageIds;
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            return static_cast<int>(level) + 1;
        }
    }
    return 0;
}

// Gives -1 both when the file can't be read and when its root has no Stage component.
int StageId(const fs::path& file) {
    std::string error;
    const auto stage = engine::PrefabReader::ReadFile(file, error);
    const Stage* component = stage ? stage->GetComponent<Stage>() : nullptr;
    return component ? component->ID : -1;
}

// A template without a Car gets acceleration 0, but its turning circle is still measured.
ContentDrive::CarTurn TurnOf(const std::string& name, int tier, const engine::GameObject& carTemplate) {
    const Car* car = carTemplate.GetComponent<Car>();
    return {name, tier, car ? car->acceleration : 0.0f, TurningCircle::Diameter(carTemplate)};
}

}  // namespace

// Stays 0 when no car was measured.
float ContentDrive::WidestTurn() const {
    float widest = 0.0f;
    for (const CarTurn& car : cars) {
        widest = std::max(widest, car.diameter);
    }
    return widest;
}

std::vector<fs::path> ContentDrive::StageFiles(const fs::path& contentDir) {
    std::vector<fs::path> files;
    for (int d = 0; d < LevelLoaderData::DIFFICULTY_COUNT; ++d) {
        // With an error code the iterator doesn't throw on a missing folder; that difficulty just
        // adds no files.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(contentDir / LevelLoaderData::Folder(static_cast<Difficulty>(d)), error)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified, so sorting by path keeps the order of runs repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<ContentDrive::CarTurn> ContentDrive::MeasureCars() {
    // Measure calls this function first, so the types are also registered before StageId reads a
    // stage prefab.
    GamePrefabTypes::Register();
    std::vector<CarTurn> turns;
    for (const CarUpgrade& car : CarCatalogue::Content().cars) {
        if (car.carTiers.empty()) {
            continue;
        }
        turns.push_back(TurnOf(car.name, 1, *car.carTiers.front()));
        // A car with one tier gets a single row; one with five gets rows for tiers 1 and 5.
        if (car.carTiers.size() > 1) {
            turns.push_back(TurnOf(car.name, static_cast<int>(car.carTiers.size()), *car.carTiers.back()));
        }
    }
    return turns;
}

ContentDrive ContentDrive::Measure(const fs::path& contentDir, const std::string& only, const Progress& progress) {
    ContentDrive drive;
    drive.cars = MeasureCars();
    const fs::path special = contentDir / LevelLoaderData::Folder(LevelLoaderData::SPECIAL_STAGES);
    for (const fs::path& file : StageFiles(contentDir)) {
        // Keeps files whose name starts with `only`; an empty string keeps them all.
        if (file.stem().string().rfind(only, 0) != 0) {
            continue;
        }
        StageRun run;
        run.file = fs::relative(file, contentDir).string();
        run.id = StageId(file);
        // Special stages skip the lookup, which is meant for normal stage ids, and get 0.
        run.firstLevel = file.parent_path() == special ? 0 : FirstLevelOf(run.id);
        run.first = StageDrive::Play(file, StageDrive::Tier::First);
        run.top = StageDrive::Play(file, StageDrive::Tier::Top);
        // Must come before the push_back below, which moves the run's contents away.
        if (progress) {
            progress(run);
        }
        drive.stages.push_back(std::move(run));
    }
    return drive;
}
