// The stage validator's reachability check: a good player must be able to clear every tuft of every stage.
// Each stage is built in a small scene of its own (the stage, the snow field in the normal look, the player's
// car and the bot), like the game scene builds it, and run through the engine's frame loop with the game's
// own frame and physics step. A crash costs a continue: the car is spawned again and the snow it cleared
// stays cleared.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AutoplayBot.h"
#include "core/PrefabTypes.h"
#include "core/StaticHelper.h"
#include "platform/app/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/resources/Paths.h"
#include "platform/resources/PrefabReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "snow/GrassController.h"
#include "snow/TuftGrid.h"
#include "snow/VisualsContent.h"
#include "snow/VisualsController.h"
#include "support/GameDataTest.h"
#include "support/ScratchFolder.h"
#include "vehicle/Audio.h"
#include "vehicle/AudioManager.h"
#include "vehicle/Car.h"
#include "vehicle/Effects.h"
#include "vehicle/Player.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;             // the game's headless frame
constexpr float kTimeLimit = 150.0f;               // game seconds a stage may take
constexpr int kMostCrashes = 2;                    // continues a stage may need
constexpr glm::vec2 kSnowLimits{15.0f, 20.0f};     // the game scene's field
constexpr std::uint64_t kSeed = 20240611;
constexpr const char* kStageFolders[] = {"0Easy", "1Medium", "2Hard", "3NonGenerator", "20LaterEasyStages",
                                         "21LaterHardStages", "30SpecialStages"};

std::string Point(const glm::vec2& p) {
    std::ostringstream text;
    text.precision(1);
    text << std::fixed << "(" << p.x << ", " << p.y << ")";
    return text.str();
}

// How a stage went.
struct Drive {
    std::string error;  // the stage could not be built
    float seconds = 0.0f;
    int total = 0;
    int left = 0;
    std::vector<std::string> crashes;  // where and how each one happened
    glm::vec2 leftFrom{0.0f}, leftTo{0.0f};  // where the snow left lies

    bool Passed() const { return error.empty() && left == 0 && static_cast<int>(crashes.size()) <= kMostCrashes; }

    std::string Report() const {
        if (!error.empty()) {
            return "not built: " + error;
        }
        std::ostringstream text;
        text.precision(1);
        text << std::fixed;
        if (left == 0) {
            text << "cleared " << total << " tufts in " << seconds << " s";
        } else {
            text << left << " of " << total << " tufts left between " << Point(leftFrom) << " and " << Point(leftTo)
                 << " after " << seconds << " s";
        }
        text << ", " << crashes.size() << " crashes";
        for (const std::string& crash : crashes) {
            text << "; " << crash;
        }
        return text.str();
    }
};

// The child the car starts at: the Stage component's "spawnPoint", else "SpawnPoint".
std::string SpawnPath(const std::filesystem::path& file) {
    std::ifstream in(file);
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

class StageDriveTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        engine::Physics().Reset();
        engine::Physics().Install(engine_);
        Audio::ResetShuttingDownForTests();
        AudioManager::ResetShuttingDownForTests();
        Effects::ResetShuttingDownForTests();
        PrefabTypes::Register();
        engine::Device::Reset();
        engine::Input::Reset();
        engine::Random::Seed(kSeed);  // the tufts' offsets and the car's spin-out side: the same drive every run
        engine::Scenes().Register("StageDrive", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("StageDrive");
        engine::Scenes().Tick();
    }
    void TearDown() override {
        AutoplayBot::SetOn(false);
        engine::Scenes().UnloadAll();
        StaticHelper::Clear();
        engine::Physics().Reset();
        engine::Tweens().KillAll();
        engine::Input::Reset();
        GameDataTest::TearDown();
    }
    engine::Scene& scene() { return *engine::Scenes().ActiveScene(); }

    // Builds the stage of `file` with the snow, the car and the bot, and plays it for at most `limit` seconds.
    Drive Play(const std::filesystem::path& file, float limit = kTimeLimit) {
        Drive drive;
        std::string error;
        const std::unique_ptr<engine::GameObject> stageTemplate = engine::PrefabReader::ReadFile(file, error);
        if (!stageTemplate) {
            drive.error = error;
            return drive;
        }
        GrassController& field = SnowField();
        Player& player = scene().CreateObject("Player").AddComponent<Player>();
        StaticHelper::player = &player;
        scene().CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
        engine::GameObject& stage = scene().Instantiate(*stageTemplate);
        engine::Physics().SyncTransforms();
        const engine::Transform* spawn = stage.transform().Find(SpawnPath(file));
        if (!spawn) {
            drive.error = "no spawn point \"" + SpawnPath(file) + "\"";
            return drive;
        }
        player.SpawnAt(*spawn);
        field.SpawnGrassOnAreas();
        drive.total = field.GetTotalObjects();
        AutoplayBot::SetOn(true);
        Run(drive, field, player, *spawn, limit);
        Leftovers(drive, field);
        return drive;
    }

private:
    GrassController& SnowField() {
        auto& field = scene().CreateObject("GrassController").AddComponent<GrassController>();
        field.worldLimits = kSnowLimits;
        StaticHelper::grassController = &field;
        auto& visuals = scene().CreateObject("VisualsController").AddComponent<VisualsController>();
        EXPECT_TRUE(VisualsContent::Load(engine::Paths::ContentDir(), visuals));
        visuals.LoadDefaultGrass();  // the normal look: its spacing and offsets
        return field;
    }

    void Run(Drive& drive, const GrassController& field, Player& player, const engine::Transform& spawn, float limit) {
        const int frames = static_cast<int>(limit / kFrame);
        for (int frame = 0; frame < frames && field.GetRemainingObjects() > 0; ++frame) {
            engine_.Frame(kFrame);
            drive.seconds += kFrame;
            if (std::getenv("BOT_DUMP") && frame % 600 == 0) {
                const std::vector<glm::mat4>* m = nullptr;
                const std::vector<bool>* r = nullptr;
                field.GetMatricesAndRemovedIndices(m, r);
                std::printf("t=%.0f left:", drive.seconds);
                for (std::size_t i = 0; i < m->size(); ++i) {
                    if (!(*r)[i]) std::printf(" (%.1f,%.1f)", (*m)[i][3].x, (*m)[i][3].z);
                }
                std::printf("\n");
            }
            const Car* car = player.currentCar;
            if (!car || !car->dead) {
                continue;
            }
            const glm::vec3 at = car->transform().position();
            drive.crashes.push_back((at.y <= Player::FALL_HEIGHT ? "fell at " : "crashed at ") +
                                    Point({at.x, at.z}) + " after " + std::to_string(static_cast<int>(drive.seconds)) +
                                    " s");
            if (static_cast<int>(drive.crashes.size()) > kMostCrashes) {
                return;
            }
            player.SpawnAt(spawn);  // a continue: the car comes back, the snow stays as it is
        }
    }

    static void Leftovers(Drive& drive, const GrassController& field) {
        drive.left = field.GetRemainingObjects();
        const std::vector<glm::mat4>* matrices = nullptr;
        const std::vector<bool>* removed = nullptr;
        field.GetMatricesAndRemovedIndices(matrices, removed);
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (std::size_t i = 0; i < matrices->size(); ++i) {
            if (!(*removed)[i]) {
                const glm::vec3 p = TuftGrid::PositionOf((*matrices)[i]);
                lo = glm::min(lo, glm::vec2(p.x, p.z));
                hi = glm::max(hi, glm::vec2(p.x, p.z));
            }
        }
        drive.leftFrom = lo;
        drive.leftTo = hi;
    }

    engine::Engine engine_;
};

// Small stage files for the checks below, in the stage format.
nlohmann::json Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
    return {{"name", name},
            {"position", {centre.x, centre.y, centre.z}},
            {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}};
}
// A box over the rectangle from `lo` to `hi` (x, z), `height` thick with its top at `top`.
nlohmann::json Slab(const std::string& name, const glm::vec2& lo, const glm::vec2& hi, float top, float height) {
    const glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 size = hi - lo;
    return Box(name, {centre.x, top - height * 0.5f, centre.y}, {size.x, height, size.y});
}
nlohmann::json Ground(const std::string& name, const glm::vec2& lo, const glm::vec2& hi) {
    return Slab(name, lo, hi, 0.0f, 1.0f);
}
// Where snow lies ("Grass") or is cut out ("NoGrass").
nlohmann::json Marker(const std::string& layer, const std::string& name, const glm::vec2& lo, const glm::vec2& hi) {
    nlohmann::json marker = Slab(name, lo, hi, 0.1f, 0.2f);
    marker["layer"] = layer;
    return marker;
}
// Ground with snow over it, kept `inset` metres from its edges.
std::vector<nlohmann::json> SnowyGround(const std::string& name, const glm::vec2& lo, const glm::vec2& hi, float inset) {
    return {Ground(name, lo, hi), Marker("Grass", name + "Snow", lo + inset, hi - inset)};
}
nlohmann::json Rock(const std::string& name, const glm::vec2& at, float size) {
    nlohmann::json rock = Box(name, {at.x, size * 0.5f, at.y}, glm::vec3(size));
    rock["tag"] = "Obstacle";
    return rock;
}
std::string StageFile(const std::string& name, std::vector<nlohmann::json> children, const glm::vec2& spawn,
                      float spawnYaw) {
    children.push_back({{"name", "SpawnPoint"}, {"position", {spawn.x, 0.6f, spawn.y}}, {"rotation", {0, spawnYaw, 0}}});
    return nlohmann::json{{"format", "snowsweep.prefab"},
                          {"version", 1},
                          {"object", {{"name", name}, {"children", children}}}}
        .dump(1);
}
template <typename... Parts>
std::vector<nlohmann::json> Join(Parts... parts) {
    std::vector<nlohmann::json> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

TEST_F(StageDriveTest, TheBotClearsThePlayground) {
    const Drive drive = Play(engine::Paths::ContentDir() / "Arenas" / "Playground.json");
    std::cout << "Playground: " << drive.Report() << "\n";
    EXPECT_TRUE(drive.Passed()) << drive.Report();
    EXPECT_TRUE(drive.crashes.empty()) << drive.Report();
}

TEST_F(StageDriveTest, TheBotClearsSnowAroundAHoleAndRocks) {
    ScratchFolder folder;
    // The hole is cut out of the ground (four boxes around it) and out of the snow.
    const auto file = folder.Write(
        "Pond.json",
        StageFile("Pond",
                  {Ground("South", {-14, -20}, {14, 2}), Ground("North", {-14, 7}, {14, 20}),
                   Ground("West", {-14, 2}, {1, 7}), Ground("East", {6, 2}, {14, 7}),
                   Marker("Grass", "Snow", {-12, -18}, {12, 18}), Marker("NoGrass", "Pond", {0.8f, 1.8f}, {6.2f, 7.2f}),
                   Rock("RockA", {-7, -6}, 1.5f), Rock("RockB", {8, -10}, 1.5f), Rock("RockC", {-6, 13}, 1.5f)},
                  {0, -17}, 0.0f));
    const Drive drive = Play(file);
    std::cout << "Pond: " << drive.Report() << "\n";
    EXPECT_TRUE(drive.Passed()) << drive.Report();
}

TEST_F(StageDriveTest, TheBotClearsAFieldStrewnWithRocks) {
    ScratchFolder folder;
    std::vector<nlohmann::json> rocks;
    for (const glm::vec2& at : {glm::vec2(-8, -8), glm::vec2(0, -4), glm::vec2(8, -9), glm::vec2(-9, 4),
                                glm::vec2(7, 3), glm::vec2(-2, 9), glm::vec2(9, 14), glm::vec2(-8, 15)}) {
        rocks.push_back(Rock("Rock" + std::to_string(rocks.size()), at, 1.2f));
    }
    const auto file = folder.Write(
        "Boulders.json",
        StageFile("Boulders", Join(SnowyGround("Ground", {-14, -20}, {14, 20}, 2.0f), rocks), {0, -17}, 0.0f));
    const Drive drive = Play(file);
    std::cout << "Boulders: " << drive.Report() << "\n";
    EXPECT_TRUE(drive.Passed()) << drive.Report();
}

TEST_F(StageDriveTest, SnowOnAnIslandIsReportedAsLeftWithWhereItLies) {
    ScratchFolder folder;
    // The island is the arena's north-east corner, cut off by a gap.
    const auto file = folder.Write(
        "Island.json", StageFile("Island",
                                 Join(SnowyGround("Main", {-14, -20}, {14, 8}, 1.5f),
                                      SnowyGround("West", {-14, 8}, {2, 20}, 1.5f),
                                      SnowyGround("Island", {8, 14}, {14, 20}, 1.5f)),
                                 {0, -17}, 0.0f));
    const Drive drive = Play(file, 60.0f);
    EXPECT_FALSE(drive.Passed());
    EXPECT_GT(drive.left, 0) << drive.Report();
    EXPECT_GE(drive.leftFrom.x, 9.0f) << "only the island's snow is left: " << drive.Report();
    EXPECT_GE(drive.leftFrom.y, 15.0f) << "only the island's snow is left: " << drive.Report();
    EXPECT_NE(drive.Report().find("tufts left between"), std::string::npos) << drive.Report();
}

// Every stage file of the content, one test each so they run side by side and fail one by one.
std::vector<std::filesystem::path> StageFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : kStageFolders) {
        const std::filesystem::path dir = engine::Paths::ContentDir() / "Stages" / folder;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string TestName(const testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param.parent_path().filename().string() + "_" + info.param.stem().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class StageReachability : public StageDriveTest, public testing::WithParamInterface<std::filesystem::path> {};

TEST_P(StageReachability, TheBotClearsEveryTuftWithFewCrashes) {
    const Drive drive = Play(GetParam());
    std::cout << GetParam().parent_path().filename().string() << "/" << GetParam().stem().string() << ": "
              << drive.Report() << "\n";
    EXPECT_TRUE(drive.Passed()) << drive.Report();
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StageReachability);
INSTANTIATE_TEST_SUITE_P(Stages, StageReachability, testing::ValuesIn(StageFiles()), TestName);

}  // namespace
