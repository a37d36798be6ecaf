/*
 * Builds a list of stage templates, then plays it one stage at a time. Create and CreateSpecial
 * repeat their build step until it succeeds, and StartLevel puts the stage at `stageNumber` into
 * the scene. A finished stage moves that number on, which leads either to the next stage or to the
 * end of the level. Progress and results go out through `owner`, which must be set before a level
 * is created.
 */
#include "levels/Level.h"

#include <stdexcept>

#include "levels/LevelContext.h"
#include "levels/LevelController.h"
#include "levels/LevelPremadeData.h"
#include "levels/Stage.h"
#include "levels/StageAnimator.h"
#include "levels/StageTests.h"
#include "persistence/LevelSaveData.h"
#include "persistence/PersistentData.h"
#include "pickups/ClosestSnowArrow.h"
#include "platform/log/Log.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DelayedCalls.h"
#include "snow/GrassController.h"
#include "snow/VisualsController.h"
#include "vehicle/Player.h"

namespace {

constexpr const char* PREMADE_FAILED = "Failed to load premade level.";
constexpr const char* STORED_MISMATCH = "Stage ID missmatch. Regenerating level.";

void MarkSpecial(const LevelContext& context, bool special) {
    if (VisualsController* visuals = context.visuals) {
        visuals->specialLevel = special;
    }
}

// Stages are stored by name, which RestoreStored looks up again. Each template must be non-null
// and carry a Stage.
LevelSaveData SaveDataOf(const LevelLoaderData::Templates& stages) {
    LevelSaveData data;
    for (const engine::GameObject* stageTemplate : stages) {
        data.Stages.push_back(stageTemplate->GetComponent<Stage>()->StageName);
    }
    return data;
}

}  // namespace

const LevelLoaderData& Level::Data() const { return *owner->data; }

void Level::Create(std::int32_t lvlnum) {
    specialLevel = false;
    MarkSpecial(Context(), false);
    // The worst case takes three passes: a broken premade entry sets `ignorePremades`, an unusable
    // stored level is then emptied, and the third pass generates a new one.
    while (!BuildNormal(lvlnum)) {
    }
    StartLevel();
}

void Level::CreateSpecial(std::int32_t specialLvlNum) {
    specialLevel = true;
    MarkSpecial(Context(), true);
    while (!BuildSpecial(specialLvlNum)) {
    }
    StartLevel();
}

// Every failure leaves a way that cannot fail next time: premades ignored, or the store emptied.
bool Level::BuildNormal(std::int32_t lvlnum) {
    // A failed pass may have added some stages already, so each pass starts from an empty list.
    stages.clear();
    LevelController& controller = *owner;
    if (controller.ignorePremades) {
        engine::Log::Message("FORCING GENERATION!");
    }
    // An override wins over the premade entry for any level number, and its list is not stored.
    if (!controller.ignorePremades && controller.OverrideLevel) {
        engine::Log::Warning("Loading overriden level!");
        stages = controller.OverrideLevel->stages;
        return true;
    }
    const auto& premades = Data().PremadeLevels;
    // With 10 premade levels, numbers 0 to 9 use them and 10 onwards use the stored or a generated
    // level.
    if (controller.ignorePremades || lvlnum < 0 || static_cast<std::size_t>(lvlnum) >= premades.size()) {
        const std::string stored = PersistentData::LoadLevelData();
        if (stored.empty()) {
            UseGenerated(Data().GenerateLevel(lvlnum));
            SaveLevelData();
            return true;
        }
        if (RestoreStored(stored)) {
            return true;
        }
        PersistentData::ResetLevelData();
        return false;
    }
    if (BuildPremade(premades[static_cast<std::size_t>(lvlnum)].stageIds)) {
        return true;
    }
    // The flag belongs to the controller and Level never clears it, so later builds skip premades
    // and the override too.
    controller.ignorePremades = true;
    return false;
}

// Follows BuildNormal without the override, and each source also settles the snow look: a premade
// entry names its own, a new level draws one at random and a stored level loads the saved one.
bool Level::BuildSpecial(std::int32_t specialLvlNum) {
    stages.clear();
    LevelController& controller = *owner;
    VisualsController* visuals = Context().visuals;
    const auto& premades = Data().SpecialPremadeLevels;
    if (!controller.ignorePremades && specialLvlNum >= 0 && static_cast<std::size_t>(specialLvlNum) < premades.size()) {
        const PremadeLevelSimple& premade = premades[static_cast<std::size_t>(specialLvlNum)];
        if (!BuildPremade(premade.stageIds)) {
            controller.ignorePremades = true;
            return false;
        }
        if (visuals) {
            visuals->SetSpecificGrass(premade.snowType);
        }
        return true;
    }
    const std::string stored = PersistentData::LoadSpecialLevelData();
    if (stored.empty()) {
        UseGenerated(Data().GenerateSpecialLevel(specialLvlNum));
        SaveSpecialLevelData();
        if (visuals) {
            visuals->RandomizeCurrentGrass();
        }
        return true;
    }
    if (!RestoreStored(stored)) {
        PersistentData::ResetSpecialLevelData();
        return false;
    }
    if (visuals) {
        visuals->LoadSavedGrass();
    }
    return true;
}

bool Level::BuildPremade(const std::vector<std::int32_t>& stageIds) {
    // Throwing brings an empty entry, an unknown identifier and errors from the lookup to the same
    // single warning.
    try {
        if (stageIds.empty()) {
            throw std::runtime_error("the entry lists no stages");
        }
        for (std::int32_t id : stageIds) {
            engine::GameObject* stageTemplate = Data().GetStageByID(id);
            if (!stageTemplate) {
                throw std::runtime_error("no stage has the identifier " + std::to_string(id));
            }
            stages.push_back(stageTemplate);
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(PREMADE_FAILED) + " (" + error.what() + ")");
        return false;
    }
    return true;
}

// A stored level that names a stage the catalogue no longer has, or none at all, cannot be played.
bool Level::RestoreStored(const std::string& stored) {
    auto read = engine::JsonRecord::Read<LevelSaveData>(stored);
    if (!read) {
        engine::Log::Warning(std::string(STORED_MISMATCH) + " (" + read.Error() + ")");
        return false;
    }
    for (const std::string& name : read.Value().Stages) {
        engine::GameObject* stageTemplate = Data().GetStageByName(name);
        if (!stageTemplate) {
            engine::Log::Warning(std::string(STORED_MISMATCH) + " (no stage is named \"" + name + "\")");
            return false;
        }
        stages.push_back(stageTemplate);
    }
    if (stages.empty()) {
        engine::Log::Warning(std::string(STORED_MISMATCH) + " (the stored level has no stages)");
        return false;
    }
    return true;
}

// A pool the catalogue left empty gives no stage; the extraction has reported it.
void Level::UseGenerated(LevelLoaderData::Templates generated) {
    // Removed before the list is stored, since SaveDataOf reads through every entry. The list may
    // end up empty, which LoadCurrentStage accepts.
    std::erase(generated, nullptr);
    stages = std::move(generated);
    stageNumber = 0;
}

// Runs for every stage, not just the first, as Restart and LoadNextStage end here. The banner is
// for normal levels; one with a single stage gets it straight away.
void Level::StartLevel() {
    ShowLevelProgress();
    owner->OnStageProgressChanged.Invoke(0.0f);
    LoadCurrentStage();
    if (IsFinalStage() && !specialLevel) {
        engine::Delayed().Schedule(
            FINAL_STAGE_BANNER_DELAY, [this] { owner->OnFinalStageReached.Invoke(); }, true, this);
    }
    if (ClosestSnowArrow* arrow = Context().arrow) {
        arrow->CheckEnable();
    }
}

void Level::ShowLevelProgress() const {
    owner->OnLevelProgressChanged.Invoke(GetStageCount(), stageNumber);
}

// The order matters: the stage gets its owner and snow field first, is scaled before the car and
// the snow are placed on it, and sets up its data last, once the snow is there. A `stageNumber`
// outside the list makes `at` throw.
void Level::LoadCurrentStage() {
    if (stages.empty()) {
        return;
    }
    engine::GameObject& object = gameObject().scene()->Instantiate(*stages.at(static_cast<std::size_t>(stageNumber)), &gameObject());
    object.transform().SetLocalPosition(glm::vec3(0.0f));
    currentStage = object.GetComponent<Stage>();
    currentStage->owner = this;
    currentStage->grass = owner->grassController;
    if (StageTests* tests = gameObject().GetComponentInParent<StageTests>()) {
        tests->ScaleStage(*currentStage);
    }
    PlaceCar();
    if (currentStage->grass) {
        currentStage->grass->SpawnGrassOnAreas();
    }
    currentStage->SetupInitialData(IsFinalStage());
}

void Level::PlaceCar() const {
    engine::Transform* spawn = currentStage->GetPlayerSpawnPoint();
    if (spawn && Context().player) {
        Context().player->SpawnAt(*spawn);
    }
}

// Keeps the stage list, so the same level is played again without a new build.
void Level::Restart() {
    stageNumber = 0;
    UnloadAllStages();
    currentStage = nullptr;
    StartLevel();
}

void Level::UnloadAllStages() {
    for (const auto& child : gameObject().children()) {
        // A destroyed child may still be listed, so only live stages are cleared and destroyed.
        if (auto* stage = child->GetComponent<Stage>(); stage && child->IsAlive()) {
            stage->ClearSpawners();
            gameObject().scene()->Destroy(*child);
        }
    }
}

void Level::LoadNextStage() {
    UnloadAllStages();
    StartLevel();
}

void Level::OnStageComplete() {
    // Counted up before the check: with 3 stages, finishing the second gives 2 and the last one
    // loads, while finishing the third gives 3 and ends the level.
    ++stageNumber;
    ShowLevelProgress();
    if (stageNumber >= GetStageCount()) {
        owner->OnLevelComplete();
        return;
    }
    owner->FinishCurrentCar();
    if (StageAnimator* animator = engine::Scenes().FindFirstObjectOfType<StageAnimator>()) {
        animator->PlayStageTransition(*owner);
    } else {
        LoadNextStage();
    }
}

bool Level::IsComplete() const {
    // True on the last stage once that stage is complete. An empty list passes the first test, as
    // 0 >= -1, but then has no current stage.
    return stageNumber >= GetStageCount() - 1 && currentStage && currentStage->IsComplete();
}

void Level::SaveLevelData() const { PersistentData::SaveLevelData(SaveDataOf(stages)); }

void Level::SaveSpecialLevelData() const { PersistentData::SaveSpecialLevelData(SaveDataOf(stages)); }

const LevelContext& Level::Context() const { return owner ? owner->context : LevelContext::Empty(); }
