/*
 * Judges the finished drives against the goals and writes the same measurements as a Markdown
 * page. Check puts both tiers of each stage through CheckRun, compares the stage's narrowest room
 * with the widest turn, and ends with one median over the whole drive. Table decides nothing, but
 * it shares MedianSeconds and the turn-plus-margin sum with Check, so page and problems agree. No
 * state is kept between calls.
 */
#include "StageGoals.h"

#include <algorithm>
#include <sstream>

namespace {

// With std::fixed the precision counts decimals. Rounding touches the text only, while rules
// compare the raw values, so a time of 60.04 can be reported as "60.0 s, more than 60.0 s".
std::string Fixed(float value, int digits = 1) {
    std::ostringstream text;
    text.precision(digits);
    text << std::fixed << value;
    return text.str();
}

std::string Seconds(float value) { return Fixed(value) + " s"; }

// Fills three columns of the stage table: time, last share and deaths. A run that was not cleared
// must still give three, hence the empty middle one: "not cleared (12 left) | | 2". The outer bars
// come from Table.
std::string Cell(const StageDrive::Record& record) {
    if (!record.Cleared()) {
        return "not cleared (" + std::to_string(record.left) + " left) | | " + std::to_string(record.deaths.size());
    }
    return Fixed(record.seconds) + " | " + Fixed(record.lastShareSeconds) + " | " + std::to_string(record.deaths.size());
}

}  // namespace

float StageGoals::MedianSeconds(const ContentDrive& drive) {
    std::vector<float> times;
    for (const ContentDrive::StageRun& stage : drive.stages) {
        // Every first-tier run counts, cleared or not, with the seconds it recorded.
        times.push_back(stage.first.seconds);
    }
    if (times.empty()) {
        return 0.0f;
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    // Sorted times 20, 30, 40 give middle = 1 and the median 30; 20, 30, 40, 50 give middle = 2
    // and the mean of 30 and 40, which is 35. The return for an empty list keeps middle - 1 in
    // range.
    return times.size() % 2 ? times[middle] : 0.5f * (times[middle - 1] + times[middle]);
}

void StageGoals::CheckRun(const ContentDrive::StageRun& stage, const StageDrive::Record& record, const std::string& car,
                          const Rules& rules, std::vector<StageProblem>& problems) {
    const auto add = [&](const std::string& rule, const std::string& reason) {
        problems.push_back({stage.file, rule, car + ": " + reason + " (" + record.Report() + ")"});
    };
    // The order matters: a stage that did not build has no run to judge, and an uncleared run has
    // no clear time. Each of these returns with a single problem, while a cleared run can break
    // several of the rules below at once.
    if (!record.error.empty()) {
        add("drive", "the stage does not build");
        return;
    }
    if (!record.Cleared()) {
        add("clear", "the bot left snow after " + Seconds(record.seconds));
        return;
    }
    // A first level of 0 means that no level is known, and Table leaves that column blank; without
    // the test for > 0 such a stage would get the strict limit. By default, first level 5 allows
    // 30 s and first level 6 allows 60 s.
    const bool early = stage.firstLevel > 0 && stage.firstLevel <= rules.earlyLevels;
    const float most = early ? rules.earlySeconds : rules.mostSeconds;
    if (record.seconds > most) {
        add("clear time", "took " + Seconds(record.seconds) + ", more than " + Seconds(most) +
                              (early ? " for a stage of the first " + std::to_string(rules.earlyLevels) + " levels" : ""));
    }
    // A clear of 40 s may spend up to 10 s on its last share at the default 0.25. The "5 %" and "a
    // quarter" here and in Table are fixed text, so they must be edited along with the rule.
    if (record.lastShareSeconds > rules.lastShare * record.seconds) {
        add(kLastShareRule, "the last 5 % of the snow took " + Seconds(record.lastShareSeconds) + " of " +
                            Seconds(record.seconds) + ", more than a quarter");
    }
    if (static_cast<int>(record.deaths.size()) > rules.mostDeaths) {
        add("deaths", std::to_string(record.deaths.size()) + " deaths, more than " + std::to_string(rules.mostDeaths));
    }
}

std::vector<StageProblem> StageGoals::Check(const ContentDrive& drive, const Rules& rules) {
    std::vector<StageProblem> problems;
    // One threshold serves all stages: a widest turn of 7.5 m with the 1 m margin asks for 8.5 m,
    // and a room of exactly 8.5 passes.
    const float room = drive.WidestTurn() + rules.turnMargin;
    for (const ContentDrive::StageRun& stage : drive.stages) {
        CheckRun(stage, stage.first, "first tier", rules, problems);
        CheckRun(stage, stage.top, "top tier", rules, problems);
        // Room follows from the stage's shape and not from the car's tier, so the first run's
        // figure is enough. A stage that did not build is skipped, since a default room of 0 would
        // add a second, misleading problem. The y of where is world z.
        const StageRoom::Narrowest& narrowest = stage.first.narrowest;
        if (stage.first.error.empty() && narrowest.room < room) {
            problems.push_back({stage.file, "room to turn",
                                "snow at (" + Fixed(narrowest.where.x) + ", " + Fixed(narrowest.where.y) + ") has " +
                                    Fixed(narrowest.room) + " m of room, less than the widest turning circle " +
                                    Fixed(drive.WidestTurn()) + " m plus " + Fixed(rules.turnMargin) + " m"});
        }
    }
    const float median = MedianSeconds(drive);
    if (median > rules.medianSeconds) {
        // The median belongs to no single stage, so a general name stands in place of the file.
        problems.push_back({"Stages", "median clear time",
                            "the median stage takes " + Seconds(median) + ", more than " + Seconds(rules.medianSeconds)});
    }
    return problems;
}

std::string StageGoals::Table(const ContentDrive& drive, const Rules& rules) {
    std::ostringstream page;
    page << "# Stage measurements\n\n"
         << "Made by `build/test/tools/stagecheck --drive --table docs/stages.md` (after `tools/setup.sh build/test RelWithDebInfo stagecheck`): the bot plays every stage of the content "
            "with the first car of the collection at its first and at its top tier (the same drive every run). "
            "Times are game seconds; *last 5 %* is the time from the moment only 5 % of the snow was left. "
            "*Room* is the narrowest place where snow lies: the diameter of the widest circle the car's centre "
            "can drive there, on the ground and clear of obstacles, with its plough still reaching the snow.\n\n"
         << "Goals, checked by the stage check in the test suite: median clear time at most "
         << Seconds(rules.medianSeconds) << ", no stage above " << Seconds(rules.mostSeconds)
         << " (the stages of the first " << rules.earlyLevels << " levels at most " << Seconds(rules.earlySeconds)
         << "), the last 5 % at most a quarter of a stage's time, at most " << rules.mostDeaths
         << " death in a clear, and room of at least the widest turning circle plus " << Fixed(rules.turnMargin)
         << " m.\n\n## Turning circles at top speed\n\n"
         << "The width of a U-turn with one side held from full speed on flat ground.\n\n"
         << "| Car | Tier | Push | U-turn diameter (m) |\n|---|---|---|---|\n";
    // The drive is const, so a copy is sorted. The stable sort keeps cars of equal push in their
    // measured order, and the page does not change between equal drives.
    std::vector<ContentDrive::CarTurn> cars = drive.cars;
    std::stable_sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) { return a.acceleration < b.acceleration; });
    for (const ContentDrive::CarTurn& car : cars) {
        page << "| " << car.car << " | " << car.tier << " | " << Fixed(car.acceleration, 0) << " | "
             << Fixed(car.diameter) << " |\n";
    }
    page << "\nWidest: " << Fixed(drive.WidestTurn()) << " m; room needed where snow lies: "
         << Fixed(drive.WidestTurn() + rules.turnMargin) << " m.\n\n## Stages\n\n"
         << "Median clear time (first tier): " << Seconds(MedianSeconds(drive)) << ".\n\n"
         << "| Stage | ID | First level | Tufts | First tier (s) | Last 5 % (s) | Deaths | Top tier (s) | Last 5 % (s) "
            "| Deaths | Room (m) |\n|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const ContentDrive::StageRun& stage : drive.stages) {
        // A row must match the eleven headings above: four columns here, three from each Cell, and
        // the room.
        page << "| " << stage.file << " | " << stage.id << " | "
             << (stage.firstLevel > 0 ? std::to_string(stage.firstLevel) : "") << " | " << stage.first.total << " | "
             << Cell(stage.first) << " | " << Cell(stage.top) << " | " << Fixed(stage.first.narrowest.room) << " |\n";
    }
    return page.str();
}
