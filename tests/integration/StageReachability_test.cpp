// The stage validator's reachability check: a good player must be able to clear every tuft of every stage.
// Each stage is built in a small scene of its own (the stage, the snow field in the normal look, the player's
// car and the bot), like the game scene builds it, and run through the engine's frame loop with the game's
// own frame and physics step. A crash costs a continue: the car is spawned again and the snow it cleared
// stays cleared.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bot/AutoplayBot.h"
#include "core/GamePrefabTypes.h"
#include "core/StaticHelper.h"
#include "levels/LevelLoaderData.h"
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
constexpr std::size_t kTuftsNamed = 8;               // tufts a report places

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
    std::vector<glm::vec2> someLeft;          // a few of the tufts left, to find them by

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
                 << " after " << seconds << " s (";
            for (const glm::vec2& tuft : someLeft) {
                text << (&tuft == &someLeft.front() ? "" : " ") << Point(tuft);
            }
            text << ")";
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
        GamePrefabTypes::Register();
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
        StaticHelper::Wire(scene());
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
        StaticHelper::Wire(scene());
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
                if (drive.someLeft.size() < kTuftsNamed) {
                    drive.someLeft.emplace_back(p.x, p.z);
                }
            }
        }
        drive.leftFrom = lo;
        drive.leftTo = hi;
    }

    engine::Engine engine_;
};

// A small stage file, in the stage format: ground boxes with their tops at height zero over rectangles
// from `lo` to `hi` (x, z), each with snow over it kept `inset` metres from its edges.
nlohmann::json Slab(const std::string& name, const glm::vec2& lo, const glm::vec2& hi, float top, float height) {
    const glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 size = hi - lo;
    return {{"name", name},
            {"position", {centre.x, top - height * 0.5f, centre.y}},
            {"components", {{{"type", "BoxCollider"}, {"size", {size.x, height, size.y}}}}}};
}
struct Field {
    std::string name;
    glm::vec2 lo, hi;
};
std::string StageFile(const std::string& name, const std::vector<Field>& fields, float inset, const glm::vec2& spawn) {
    nlohmann::json children = nlohmann::json::array();
    for (const Field& f : fields) {
        children.push_back(Slab(f.name, f.lo, f.hi, 0.0f, 1.0f));
        nlohmann::json snow = Slab(f.name + "Snow", f.lo + inset, f.hi - inset, 0.1f, 0.2f);
        snow["layer"] = "Grass";
        children.push_back(snow);
    }
    children.push_back({{"name", "SpawnPoint"}, {"position", {spawn.x, 0.6f, spawn.y}}});
    return nlohmann::json{{"format", "snowsweep.prefab"}, {"version", 1}, {"object", {{"name", name}, {"children", children}}}}
        .dump(1);
}

TEST_F(StageDriveTest, SnowOnAnIslandIsReportedAsLeftWithWhereItLies) {
    ScratchFolder folder;
    // The island is the arena's north-east corner, cut off by a gap no car crosses.
    const auto file = folder.Write(
        "Island.json", StageFile("Island",
                                 {{"Main", {-14, -20}, {14, 8}}, {"West", {-14, 8}, {2, 20}}, {"Island", {8, 14}, {14, 20}}},
                                 1.5f, {0, -17}));
    const Drive drive = Play(file, 60.0f);
    EXPECT_TRUE(drive.error.empty()) << drive.Report();
    EXPECT_FALSE(drive.Passed());
    EXPECT_GE(drive.left, 30) << "the island's 3 x 3 metres of snow stay: " << drive.Report();
    EXPECT_GE(drive.leftTo.x, 11.0f) << "the report reaches into the island: " << drive.Report();
    EXPECT_GE(drive.leftTo.y, 16.0f) << "the report reaches into the island: " << drive.Report();
    EXPECT_NE(drive.Report().find("tufts left between"), std::string::npos) << drive.Report();
}

TEST_F(StageDriveTest, AStageThatCannotBeReadIsReportedAsNotBuilt) {
    ScratchFolder folder;
    const Drive drive = Play(folder.Write("Broken.json", "{\"format\": \"snowsweep.prefab\", \"version\": 1"));
    EXPECT_FALSE(drive.Passed());
    EXPECT_NE(drive.Report().find("not built"), std::string::npos) << drive.Report();
}

// Every stage file of the content, one test each so they run side by side and fail one by one.
std::vector<std::filesystem::path> StageFiles() {
    std::vector<std::filesystem::path> files;
    for (int d = 0; d < LevelLoaderData::DIFFICULTY_COUNT; ++d) {
        const auto dir = engine::Paths::ContentDir() / LevelLoaderData::Folder(static_cast<LevelLoaderData::Difficulty>(d));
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
