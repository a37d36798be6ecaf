/*
 * Checks the rules that judge a set of driven stages, using made-up records instead of real
 * drives. A sound drive that meets every goal is the starting point; each case changes it in one
 * respect, has it checked and compares the first problem found with the expected stage, rule and
 * wording. Cases without an expected file must bring up no problem at all. The last test looks for
 * whole lines in the printed table, so the numbers in the helpers and in the expected texts have
 * to be changed together.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "StageGoals.h"

namespace {

// The room of 26 m at (1, 2) is more than the 21 m needed, and the place turns up in the text of
// the room problem. Each death adds one copy of the same line, so two deaths make a list of two.
StageDrive::Record Clear(float seconds, float lastShare = 1.0f, int deaths = 0) {
    StageDrive::Record record;
    record.seconds = seconds;
    record.lastShareSeconds = lastShare;
    record.total = 500;
    record.deaths.assign(deaths, "fell at (0.0, 0.0) after 3 s");
    record.narrowest = {26.0f, {1.0f, 2.0f}};
    return record;
}

ContentDrive::StageRun Run(const std::string& file, int firstLevel, const StageDrive::Record& record) {
    // The same record serves as first and top tier; a case that wants only one of them to fail
    // changes that one afterwards.
    return {file, 7, firstLevel, record, record};
}

// Three stages of 20 s with a car that turns in 20 m: everything within the goals.
ContentDrive Sound() {
    ContentDrive drive;
    // The widest turn, 20 m, belongs to the first car, so the rules must take the largest of all
    // cars and not the last.
    drive.cars = {{"Bean", 1, 2000.0f, 20.0f}, {"Bean", 4, 2240.0f, 18.0f}};
    for (const char* file : {"A.json", "B.json", "C.json"}) {
        drive.stages.push_back(Run(file, 0, Clear(20.0f)));
    }
    return drive;
}

// Only the first problem is compared, and the reason needs to match just in part.
struct GoalCase {
    const char* name;
    std::function<void(ContentDrive&)> spoil;
    const char* file;  // of the problem; null: none
    const char* rule;
    const char* reason;  // a part of it
};

class StageGoalCases : public ::testing::TestWithParam<GoalCase> {};

TEST_P(StageGoalCases, BreakingARuleNamesTheStageAndTheRule) {
    ContentDrive drive = Sound();
    GetParam().spoil(drive);
    const auto problems = StageGoals::Check(drive, StageGoals::Rules{});
    std::string listed;
    for (const StageProblem& problem : problems) {
        listed += problem.Text() + "\n";
    }
    if (!GetParam().file) {
        EXPECT_TRUE(problems.empty()) << listed;
        return;
    }
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().file, GetParam().file) << listed;
    EXPECT_EQ(problems.front().field, GetParam().rule) << listed;
    EXPECT_NE(problems.front().reason.find(GetParam().reason), std::string::npos) << listed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageGoalCases,
    ::testing::Values(
        GoalCase{"Sound", [](ContentDrive&) {}, nullptr, nullptr, nullptr},
        GoalCase{"JustWithinEveryLimit",
                 [](ContentDrive& d) {
                     // Each value sits right on its limit, which must still pass: 30 s for an
                     // early stage, 7.5 s of it (a quarter) for the last share, and one death.
                     d.stages[0] = Run("A.json", 5, Clear(30.0f, 7.5f, 1));
                     d.stages[0].first.narrowest.room = 21.0f;
                 },
                 nullptr, nullptr, nullptr},
        GoalCase{"SlowStage", [](ContentDrive& d) { d.stages[1].top = Clear(61.0f); }, "B.json", "clear time",
                 "top tier: took 61.0 s, more than 60.0 s"},
        GoalCase{"SlowStageOfTheFirstLevels", [](ContentDrive& d) { d.stages[2] = Run("C.json", 5, Clear(31.0f)); },
                 "C.json", "clear time", "more than 30.0 s for a stage of the first 5 levels"},
        GoalCase{"LongHuntForStragglers", [](ContentDrive& d) { d.stages[0].first = Clear(20.0f, 5.5f); }, "A.json",
                 StageGoals::kLastShareRule, "took 5.5 s of 20.0 s"},
        GoalCase{"TwoDeaths", [](ContentDrive& d) { d.stages[1].first = Clear(20.0f, 1.0f, 2); }, "B.json", "deaths",
                 "2 deaths"},
        GoalCase{"SnowLeft",
                 [](ContentDrive& d) {
                     d.stages[2].first.left = 12;
                 },
                 "C.json", "clear", "left snow"},
        GoalCase{"NoRoomForTheWidestTurn", [](ContentDrive& d) { d.stages[0].first.narrowest.room = 20.9f; }, "A.json",
                 "room to turn", "snow at (1.0, 2.0) has 20.9 m of room, less than the widest turning circle 20.0 m"},
        GoalCase{"SlowMedian",
                 [](ContentDrive& d) {
                     // Two stages at 36 s and one at 20 s have a median of 36 s, over the limit of
                     // 35 s. Each alone is within 60 s, so only the median is at fault, and it is
                     // reported under "Stages" instead of a file.
                     d.stages[0] = Run("A.json", 0, Clear(36.0f, 1.0f));
                     d.stages[1] = Run("B.json", 0, Clear(36.0f, 1.0f));
                 },
                 "Stages", "median clear time", "36.0 s, more than 35.0 s"}),
    [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

TEST(StageGoals, TheTableHasARowPerStageAndTheWidestTurn) {
    const std::string table = StageGoals::Table(Sound(), StageGoals::Rules{});
    EXPECT_NE(table.find("Widest: 20.0 m; room needed where snow lies: 21.0 m"), std::string::npos) << table;
    // The blank column is the first level, which is 0 here. Time, last share and deaths then
    // follow once per tier, and the room comes last.
    EXPECT_NE(table.find("| B.json | 7 |  | 500 | 20.0 | 1.0 | 0 | 20.0 | 1.0 | 0 | 26.0 |"), std::string::npos) << table;
    EXPECT_NE(table.find("Median clear time (first tier): 20.0 s"), std::string::npos) << table;
}

}  // namespace
