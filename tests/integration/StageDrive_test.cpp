// The stage check's drive: the bot plays a stage like the game scene builds it (StageDrive), and every stage of
// the content meets the goals of a short, fair game (StageGoals), each broken rule named with its stage.
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ContentDrive.h"
#include "StageDrive.h"
#include "StageGoals.h"
#include "platform/resources/Paths.h"
#include "support/GameDataTest.h"
#include "support/ScratchFolder.h"

namespace {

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

class StageDriveTest : public GameDataTest {};

TEST_F(StageDriveTest, SnowOnAnIslandIsReportedAsLeftWithWhereItLiesAndWithoutRoomToTurn) {
    ScratchFolder folder;
    // The island is the arena's north-east corner, cut off by a gap no car crosses.
    const auto file = folder.Write(
        "Island.json", StageFile("Island",
                                 {{"Main", {-14, -20}, {14, 8}}, {"West", {-14, 8}, {2, 20}}, {"Island", {8, 14}, {14, 20}}},
                                 1.5f, {0, -17}));
    const StageDrive::Record drive = StageDrive::Play(file, StageDrive::Tier::First, 60.0f);
    EXPECT_TRUE(drive.error.empty()) << drive.Report();
    EXPECT_FALSE(drive.Cleared());
    EXPECT_GE(drive.left, 30) << "the island's 3 x 3 metres of snow stay: " << drive.Report();
    EXPECT_GE(drive.leftTo.x, 11.0f) << "the report reaches into the island: " << drive.Report();
    EXPECT_GE(drive.leftTo.y, 16.0f) << "the report reaches into the island: " << drive.Report();
    EXPECT_NE(drive.Report().find("tufts left between"), std::string::npos) << drive.Report();
    // The island is 6 m across: no turning circle of a car fits on it.
    EXPECT_LT(drive.narrowest.room, 6.0f);
    EXPECT_GE(drive.narrowest.where.x, 8.0f);
    EXPECT_GE(drive.narrowest.where.y, 14.0f);
}

TEST_F(StageDriveTest, AStageThatCannotBeReadIsReportedAsNotBuilt) {
    ScratchFolder folder;
    const StageDrive::Record drive =
        StageDrive::Play(folder.Write("Broken.json", "{\"format\": \"snowsweep.prefab\", \"version\": 1"),
                         StageDrive::Tier::First);
    EXPECT_FALSE(drive.Cleared());
    EXPECT_NE(drive.Report().find("not built"), std::string::npos) << drive.Report();
}

// About 35 s of CPU: every stage twice (the first car at its first and its top tier) and 30 turning circles.
TEST_F(StageDriveTest, EveryStageOfTheContentMeetsTheGoals) {
    const ContentDrive drive = ContentDrive::Measure(engine::Paths::ContentDir(), "", [](const ContentDrive::StageRun& run) {
        std::cout << run.file << ": " << run.first.Report() << " | top tier: " << run.top.Report() << "\n";
    });
    ASSERT_EQ(drive.stages.size(), ContentDrive::StageFiles(engine::Paths::ContentDir()).size());
    std::string broken;
    for (const StageProblem& problem : StageGoals::Check(drive, StageGoals::Rules{})) {
        broken += problem.Text() + "\n";
    }
    EXPECT_TRUE(broken.empty()) << broken;
}

}  // namespace
