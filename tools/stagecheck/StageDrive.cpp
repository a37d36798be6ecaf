/*
 * Builds a stage with snow, a car and the bot in a fresh DriveScene, steps the frames until the
 * snow is gone, the time is up or the car has died too often, and returns a Record of what
 * happened. Play sets the scene up in order: field, cars, player and bot, then the stage, and the
 * snow once the stage's areas exist. Run advances time and writes times and deaths into the
 * record; Leftovers reads the field afterwards. A failure to build is told through the record's
 * error, which Report and Cleared look at first.
 */
#include "StageDrive.h"

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "DriveScene.h"
#include "Solid.h"
#include "bot/AutoplayBot.h"
#include "core/GamePrefabTypes.h"
#include "core/StaticHelper.h"
#include "levels/Stage.h"
#include "persistence/PersistentData.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Paths.h"
#include "platform/resources/PrefabReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/CarCatalogue.h"
#include "progression/CarUnlockSystem.h"
#include "snow/GrassController.h"
#include "snow/TuftGrid.h"
#include "snow/VisualsContent.h"
#include "snow/VisualsController.h"
#include "vehicle/Car.h"
#include "vehicle/Player.h"

namespace {

constexpr std::size_t kTuftsNamed = 8;  // tufts a report places

// One decimal is kept: (3.14, -2) becomes "(3.1, -2.0)".
std::string Point(const glm::vec2& p) {
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

// The child the car starts at: the Stage component's "spawnPoint", else "SpawnPoint".
std::string SpawnPath(const std::filesystem::path& file) {
    std::ifstream in(file);
    // An unreadable document isn't an object, so it falls through to the default name instead of
    // throwing.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_object() && document.contains("object")) {
        for (const nlohmann::json& component : document["object"].value("components", nlohmann::json::array())) {
            if (component.value("type", "") == "Stage" && component.contains("spawnPoint")) {
                return component["spawnPoint"].get<std::string>();
            }
        }
    }
    return "SpawnPoint";
}

GrassController& SnowField(engine::Scene& scene) {
    auto& field = scene.CreateObject("GrassController").AddComponent<GrassController>();
    field.worldLimits = StageDrive::kSnowLimits;
    StaticHelper::Wire(scene);
    auto& visuals = scene.CreateObject("VisualsController").AddComponent<VisualsController>();
    VisualsContent::Load(engine::Paths::ContentDir(), visuals);
    visuals.LoadDefaultGrass();  // the normal look: its spacing and offsets
    return field;
}

// A fresh collection of the content's cars, its first car driven at `tier`.
void CarCollection(engine::Scene& scene, StageDrive::Tier tier) {
    engine::Prefs().SetString(PersistentData::DATA_UNLOCKS, "");
    engine::GameObject& object = scene.CreateObject("CarUnlockSystem");
    object.SetActive(false);  // wakes once its catalogue is set, as in the game scene
    auto& system = object.AddComponent<CarUnlockSystem>();
    CarCatalogue::Content().ApplyTo(system);
    object.SetActive(true);
    // The loop needs no tier count: it upgrades until the system refuses. For the first tier the
    // comparison fails at once and nothing is upgraded.
    while (tier == StageDrive::Tier::Top && system.CanUpgradeSelectedCar()) {
        system.UpgradeSelectedCar();
    }
}

std::vector<glm::vec2> Tufts(const GrassController& field, bool leftOnly) {
    const std::vector<glm::mat4>* matrices = nullptr;
    const std::vector<bool>* removed = nullptr;
    field.GetMatricesAndRemovedIndices(matrices, removed);
    std::vector<glm::vec2> tufts;
    for (std::size_t i = 0; i < matrices->size(); ++i) {
        // The two vectors run in parallel, so index i is the same tuft in both. Without leftOnly,
        // removed tufts are returned as well.
        if (!leftOnly || !(*removed)[i]) {
            const glm::vec3 p = TuftGrid::PositionOf((*matrices)[i]);
            tufts.emplace_back(p.x, p.z);
        }
    }
    return tufts;
}

StageRoom::Narrowest Narrowest(const engine::GameObject& stage, const GrassController& field) {
    const Stage* component = stage.GetComponent<Stage>();
    // A stage that names no ground object is taken as a whole, so all its solids that are not snow
    // markers count as ground. Obstacles come from the whole stage either way.
    const std::vector<Solid> ground = component && component->ground ? Solid::Of(*component->ground, false)
                                                                      : Solid::Of(stage, false);
    return StageRoom(ground, Solid::Of(stage, true)).Least(Tufts(field, false));
}

void Run(StageDrive::Record& record, DriveScene& drive, const GrassController& field, Player& player,
         const engine::Transform& spawn, float limit) {
    // The limit becomes a count of frames, about 150 * 60 = 9000 for 150 s, so the loop ends even
    // if the bot gets stuck.
    const int frames = static_cast<int>(limit / DriveScene::kFrame);
    // Rounded down: 812 tufts give 40.6, so the last share starts at 40 left. Under 20 tufts it is
    // 0, and only the clearing frame is timed.
    const int lastShare = static_cast<int>(StageDrive::kLastShare * static_cast<float>(record.total));
    bool timingLast = false;
    for (int frame = 0; frame < frames && field.GetRemainingObjects() > 0; ++frame) {
        drive.Frame();
        record.seconds += DriveScene::kFrame;
        // Once set, this stays set. It is tested after the frame, so the frame that reaches the
        // share is counted in it.
        timingLast = timingLast || field.GetRemainingObjects() <= lastShare;
        if (timingLast) {
            record.lastShareSeconds += DriveScene::kFrame;
        }
        const Car* car = player.currentCar;
        if (!car || !car->dead) {
            continue;
        }
        const glm::vec3 at = car->transform().position();
        record.deaths.push_back((at.y <= Player::FALL_HEIGHT ? "fell at " : "crashed at ") + Point({at.x, at.z}) +
                                " after " + std::to_string(static_cast<int>(record.seconds)) + " s");
        // The death is recorded before this test, so with kMostDeaths at 3 the fourth one ends the
        // drive and is still in the report.
        if (static_cast<int>(record.deaths.size()) > StageDrive::kMostDeaths) {
            return;
        }
        player.SpawnAt(spawn);  // a continue: the car comes back, the snow stays as it is
    }
}

void Leftovers(StageDrive::Record& record, const GrassController& field) {
    record.left = field.GetRemainingObjects();
    // Starting from opposite extremes lets the first tuft set both corners. With no tuft left the
    // extremes remain, so leftFrom and leftTo mean something only when left is above 0.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec2& tuft : Tufts(field, true)) {
        lo = glm::min(lo, tuft);
        hi = glm::max(hi, tuft);
        if (record.someLeft.size() < kTuftsNamed) {
            record.someLeft.push_back(tuft);
        }
    }
    record.leftFrom = lo;
    record.leftTo = hi;
}

}  // namespace

StageDrive::Record StageDrive::Play(const std::filesystem::path& file, Tier tier, float limit) {
    Record record;
    GamePrefabTypes::Register();
    std::string error;
    const std::unique_ptr<engine::GameObject> stageTemplate = engine::PrefabReader::ReadFile(file, error);
    if (!stageTemplate) {
        record.error = error;
        return record;
    }
    // Declared after the template, so it is destroyed first and the scene is gone before the
    // template it was built from.
    DriveScene drive;
    engine::Scene& scene = drive.scene();
    GrassController& field = SnowField(scene);
    CarCollection(scene, tier);
    Player& player = scene.CreateObject("Player").AddComponent<Player>();
    scene.CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
    // SnowField wired the scene before the player and the bot existed, so it is wired again.
    StaticHelper::Wire(scene);
    engine::GameObject& stage = scene.Instantiate(*stageTemplate);
    engine::Physics().SyncTransforms();
    const engine::Transform* spawn = stage.transform().Find(SpawnPath(file));
    if (!spawn) {
        record.error = "no spawn point \"" + SpawnPath(file) + "\"";
        return record;
    }
    player.SpawnAt(*spawn);
    field.SpawnGrassOnAreas();
    // Read before any frame has run, so it counts the full field that the last share and the
    // report are measured against.
    record.total = field.GetTotalObjects();
    record.narrowest = Narrowest(stage, field);
    AutoplayBot::SetOn(true);
    Run(record, drive, field, player, *spawn, limit);
    Leftovers(record, field);
    return record;
}

std::string StageDrive::Record::Report() const {
    if (!error.empty()) {
        return "not built: " + error;
    }
    std::ostringstream text;
    text.precision(1);
    text << std::fixed;
    if (left == 0) {
        text << "cleared " << total << " tufts in " << seconds << " s (last 5 %: " << lastShareSeconds << " s)";
    } else {
        text << left << " of " << total << " tufts left between " << Point(leftFrom) << " and " << Point(leftTo)
             << " after " << seconds << " s (";
        for (const glm::vec2& tuft : someLeft) {
            // Comparing addresses finds the first tuft, which gets no space before it; this works
            // only because the loop variable is a reference into someLeft.
            text << (&tuft == &someLeft.front() ? "" : " ") << Point(tuft);
        }
        text << ")";
    }
    text << ", " << deaths.size() << " deaths";
    for (const std::string& death : deaths) {
        text << "; " << death;
    }
    return text.str();
}
