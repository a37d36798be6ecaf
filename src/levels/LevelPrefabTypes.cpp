/*
 * Connects the component names used in content files with the functions that add each component to
 * an object and fill its fields from the file entry.
 */
#include "levels/LevelPrefabTypes.h"

#include "levels/LevelPodiumConfetti.h"
#include "levels/Obstacle.h"
#include "levels/Stage.h"
#include "platform/resources/PrefabReader.h"

namespace {

using engine::GameObject;
using engine::PrefabFields;

// A stage names its spawn point and ground by path, or has children of the default names.
void ReadStage(GameObject& object, PrefabFields& f) {
    auto& stage = object.AddComponent<Stage>();
    // The field starts at 0, so its value alone could not tell an absent identifier from a written
    // 0.
    if (!f.entry().contains("ID")) {
        f.Error("ID", "missing; every stage needs its identifier");
    }
    f.Read("ID", stage.ID);
    // Both entries may be left out: Stage::Awake fills a reference that is still null from the
    // child of the default name.
    f.ReadObject("spawnPoint", stage.spawnPoint);
    f.ReadObject("ground", stage.ground);
}

void ReadConfetti(GameObject& object, PrefabFields& f) {
    auto& confetti = object.AddComponent<LevelPodiumConfetti>();
    f.ReadObject("confetti_1", confetti.confetti_1);
    f.ReadObject("confetti_2", confetti.confetti_2);
}

}  // namespace

void LevelPrefabTypes::Register() {
    engine::PrefabReader::RegisterComponent("Stage", ReadStage);
    engine::PrefabReader::RegisterComponent("Obstacle", [](GameObject& object, PrefabFields&) {
        object.AddComponent<Obstacle>();
    });
    engine::PrefabReader::RegisterComponent("LevelPodiumConfetti", ReadConfetti);
}
