/*
 * Tests the checker that reads stage files from a content folder and reports problems, each with a
 * file, a field and a reason. Most tests build a sound stage as JSON, write it, spoilt or as it
 * is, into a scratch folder and compare the reports with what they expect. Another runs the
 * checker on the game's own content, where a single problem fails the test.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StageChecker.h"
#include "platform/log/Log.h"
#include "support/ScratchFolder.h"

namespace {

using nlohmann::json;

// A null layer leaves the key out of the object instead of writing a JSON null.
json Box(const std::string& name, const char* layer, json position, json size) {
    json object = {{"name", name}, {"position", position}, {"components", {{{"type", "BoxCollider"}, {"size", size}}}}};
    if (layer) {
        object["layer"] = layer;
    }
    return object;
}

// A small stage that passes every check: 20 x 30 m of ground, snow 2 m in from its edges, a bare start
// and one cone with the snow kept clear of it.
json GoodStage(const std::string& name, int id) {
    // A centre at -0.5 with a height of 1 puts the top at zero. The footprint reaches x 10 and z
    // 15 either way and the snow area below reaches 8 and 13, which gives the 2 m margin.
    json ground = Box("Ground", nullptr, {0, -0.5, 0}, {20, 1, 30});
    ground["components"].push_back({{"type", "MeshRenderer"}, {"mesh", "box"}, {"size", {20, 1, 30}}, {"material", "Ground"}});
    // The centre at 0.45 is half the height of 0.9, so the cone stands on the ground, and the
    // child's -0.45 brings the clearance back down to it. The clearance radius of 1.15 leaves 0.8
    // m free around the cone's 0.35, more than the 0.5 m the snow check asks for.
    json cone = {{"name", "Cone"},
                 {"tag", "Obstacle"},
                 {"position", {5, 0.45, 5}},
                 {"components", {{{"type", "CylinderCollider"}, {"radius", 0.35}, {"height", 0.9}}, {{"type", "Obstacle"}}}},
                 {"children", {{{"name", "Clearance"},
                                {"layer", "NoGrass"},
                                {"position", {0, -0.45, 0}},
                                {"components", {{{"type", "CylinderCollider"}, {"radius", 1.15}, {"height", 0.4}}}}}}}};
    // StartPad covers z -13.5 to -7.5 and x 2.5 either way. With the spawn point at z -11 the
    // nearest snow is therefore at least 2.5 m off, outside the 2 m that the check keeps clear.
    return {{"format", "snowsweep.prefab"},
            {"version", 1},
            {"object",
             {{"name", name},
              {"components", {{{"type", "Stage"}, {"ID", id}}}},
              {"children",
               {ground,
                {{"name", "SpawnPoint"}, {"position", {0, 0.6, -11}}},
                {{"name", "Snow"}, {"children", {Box("Area", "Grass", {0, 0, 0}, {16, 0.2, 26})}}},
                Box("StartPad", "NoGrass", {0, 0, -10.5}, {5, 0.4, 6}),
                cone}}}}};
}

// The child of the stage's root with this name.
json& Child(json& stage, const std::string& name) {
    // Returns a reference into the stage, so a fault case edits the stage itself and not a copy.
    for (json& child : stage["object"]["children"]) {
        if (child["name"] == name) {
            return child;
        }
    }
    // A misspelt name stops the test here; carrying on would check a stage that was not spoilt as
    // meant.
    throw std::out_of_range("the fixture has no child " + name);
}

// Erasing shifts the later elements down, so the loop returns at once. An unknown name leaves the
// stage as it was, unlike Child, which throws.
void RemoveChild(json& stage, const std::string& name) {
    json& children = stage["object"]["children"];
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]["name"] == name) {
            children.erase(i);
            return;
        }
    }
}

class StageFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    // Writes the text as it stands, which lets a test store broken JSON. Callers wrap literals in
    // std::string, because a bare literal converts equally well to a string or to json and the
    // call would be ambiguous.
    void Write(const std::string& file, const std::string& text) { scratch.Write("Stages/" + file, text); }
    void Write(const std::string& file, const json& stage) { Write(file, stage.dump(2)); }

    // The problems of the files written, leaving out the lists that were left empty on purpose.
    std::vector<StageProblem> Check() {
        StageChecker checker(scratch.Path(), StageGeometryCheck::Rules{});
        checker.CheckStages();
        std::vector<StageProblem> found;
        for (const StageProblem& problem : checker.problems()) {
            if (problem.field != "folder") {
                found.push_back(problem);
            }
        }
        return found;
    }

    static std::string Listed(const std::vector<StageProblem>& problems) {
        std::string text;
        for (const StageProblem& problem : problems) {
            text += problem.Text() + "\n";
        }
        return text;
    }

    ScratchFolder scratch;
};

TEST(Stages, EveryStageOfTheContentLoadsAndPassesTheChecks) {
    // This test has no fixture, so it switches the log output off and on again itself.
    engine::Log::SetStderrEnabled(false);
    const auto problems = StageChecker::CheckContent(SNOWSWEEP_SOURCE_CONTENT);
    engine::Log::SetStderrEnabled(true);
    std::string text;
    for (const StageProblem& problem : problems) {
        text += problem.Text() + "\n";
    }
    EXPECT_TRUE(problems.empty()) << text;
}

// One way to spoil the sound stage and the report it must cause. A null field means that no
// problem may be reported.
struct FaultCase {
    const char* name;
    std::function<void(json&)> spoil;
    const char* field;
    const char* reason;  // a part of the reason
};

class StageFaults : public StageFiles, public ::testing::WithParamInterface<FaultCase> {};

// One fault may set off several reports, so the case passes if any of them matches the file, the
// field and part of the reason. The full list appears in the message when none does.
TEST_P(StageFaults, IsReportedWithItsFileFieldAndReason) {
    json stage = GoodStage("Sample", 5);
    GetParam().spoil(stage);
    Write("0Easy/Sample.json", stage);
    const auto problems = Check();
    // The untouched stage has to come out without problems. Otherwise a flaw in the fixture could
    // produce the report that a fault case is looking for.
    if (!GetParam().field) {
        EXPECT_TRUE(problems.empty()) << Listed(problems);
        return;
    }
    bool found = false;
    for (const StageProblem& problem : problems) {
        found = found || (problem.file == "Stages/0Easy/Sample.json" && problem.field == GetParam().field &&
                          problem.reason.find(GetParam().reason) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << GetParam().field << ": ..." << GetParam().reason << "...; got\n"
                       << Listed(problems);
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageFaults,
    ::testing::Values(
        FaultCase{"Sound", [](json&) {}, nullptr, nullptr},
        FaultCase{"RootNotNamedAfterTheFile", [](json& s) { s["object"]["name"] = "Other"; }, "object.name",
                  "must be named after its file, \"Sample\""},
        FaultCase{"NoStageComponent", [](json& s) { s["object"]["components"] = json::array(); }, "object.components",
                  "no \"Stage\" component"},
        FaultCase{"IdOfAnotherList", [](json& s) { s["object"]["components"][0]["ID"] = 150; }, "Stage.ID",
                  "outside the range of 0Easy: the game looks for it in 1Medium"},
        FaultCase{"IdOfNoList", [](json& s) { s["object"]["components"][0]["ID"] = 1500; }, "Stage.ID",
                  "lies in no stage list's range"},
        FaultCase{"NoSpawnPoint", [](json& s) { RemoveChild(s, "SpawnPoint"); }, "SpawnPoint", "no spawn point"},
        FaultCase{"SpawnFacingTheNearEdge", [](json& s) { Child(s, "SpawnPoint")["rotation"] = {0, 180, 0}; },
                  "SpawnPoint", "meets a drop or an obstacle"},
        FaultCase{"SpawnInTheAir", [](json& s) { Child(s, "SpawnPoint")["position"] = {0, 3, -11}; }, "SpawnPoint",
                  "above the ground"},
        FaultCase{"NoSnowArea", [](json& s) { RemoveChild(s, "Snow"); }, "Snow", "no snow is laid out"},
        FaultCase{"SnowUpToTheEdge",
                  [](json& s) { Child(s, "Snow")["children"][0]["components"][0]["size"] = {20, 0.2, 30}; }, "Snow",
                  "within 1.1 m of a drop"},
        FaultCase{"SnowUnderTheCone", [](json& s) { Child(s, "Cone").erase("children"); }, "Snow",
                  "within 0.5 m of an obstacle"},
        FaultCase{"SnowOnTheStart", [](json& s) { RemoveChild(s, "StartPad"); }, "Snow", "within 2 m of the spawn point"},
        FaultCase{"SnowBeyondTheSnowField",
                  [](json& s) {
                      // The ground grows along with the snow: its length of 44 reaches z 22 and
                      // the snow's 41 reaches 20.5. That leaves 1.5 m to the edge, so the 1.1 m
                      // drop rule is not what this case trips over.
                      Child(s, "Ground")["components"][0]["size"] = {20, 1, 44};
                      Child(s, "Snow")["children"][0]["components"][0]["size"] = {16, 0.2, 41};
                  },
                  "Snow", "beyond the snow field's reach"},
        FaultCase{"GroundWiderThanTheView", [](json& s) { Child(s, "Ground")["components"][0]["size"] = {34, 1, 30}; },
                  "Ground", "beyond the camera's view"},
        FaultCase{"GroundDrawnInAnotherMaterial",
                  [](json& s) { Child(s, "Ground")["components"][1]["material"] = "GroundBase"; }, "Ground",
                  "must draw the material \"Ground\""},
        FaultCase{"ObstacleWithoutCollider", [](json& s) { Child(s, "Cone")["components"].erase(0); }, "Obstacles",
                  "has no collider"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Lost.json holds a sound stage, so its report comes from the folder "Easy", which lacks the 0 of
// "0Easy", and not from its contents.
TEST_F(StageFiles, FilesThatDoNotLoadOrLieOutsideTheCatalogueAreReported) {
    Write("1Medium/Broken.json", std::string("{\"format\": \"snowsweep.prefab\", "));
    Write("1Medium/Notes.txt", std::string("ideas"));
    Write("Easy/Lost.json", GoodStage("Lost", 7));
    const std::string listed = Listed(Check());
    EXPECT_NE(listed.find("Stages/1Medium/Broken.json: file: does not load: not valid JSON"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Stages/1Medium/Notes.txt: file: not a .json file"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Stages/Easy/Lost.json: file: not in a catalogue folder"), std::string::npos) << listed;
}

// Comparing the whole listing also shows that nothing else is reported, neither the first user of
// ID 5 nor the challenge stage.
TEST_F(StageFiles, TwoStagesOfOneListWithOneIdAreReportedButOtherListsMayRepeatIt) {
    Write("0Easy/First.json", GoodStage("First", 5));
    Write("0Easy/Second.json", GoodStage("Second", 5));
    Write("30SpecialStages/Challenge.json", GoodStage("Challenge", 3005));
    const std::string listed = Listed(Check());
    EXPECT_EQ(listed, "Stages/0Easy/Second.json: Stage.ID: ID 5 is already used by Stages/0Easy/First.json\n");
}

TEST_F(StageFiles, PremadeListsMayNameOnlyStagesOfTheRightList) {
    Write("0Easy/Easy.json", GoodStage("Easy", 5));
    Write("30SpecialStages/Challenge.json", GoodStage("Challenge", 3005));
    StageChecker checker(scratch.Path(), StageGeometryCheck::Rules{});
    checker.CheckStages();
    // The checker keeps adding to one list of problems, so this count marks where those of the
    // premade lists begin.
    const std::size_t before = checker.problems().size();
    // In {6, 5} the 6 is reported and the 5 passes, because a stage with that ID was written
    // above. The challenge list further down refuses the same 5, although the stage exists, since
    // it belongs to 0Easy.
    checker.CheckPremades({{{5}, 0}, {{6, 5}, 0}, {{1500}, 0}}, "levels", false);
    checker.CheckPremades({{{3005}, 1}, {{5}, 2}}, "challenges", true);
    std::string listed;
    for (std::size_t i = before; i < checker.problems().size(); ++i) {
        listed += checker.problems()[i].Text() + "\n";
    }
    EXPECT_EQ(listed,
              "levels: premades[1].stageIds[0]: no stage of 0Easy has ID 6\n"
              "levels: premades[2].stageIds[0]: ID 1500 lies in no stage list's range\n"
              "challenges: premades[1].stageIds[0]: ID 5 is no challenge stage (it belongs to 0Easy)\n");
}

}  // namespace
