// Checks the stage files of the content folder as the game would load them and prints every problem
// with its file, field and reason. With --drive the bot also plays every stage (StageGoals), --only
// drives just the stages whose names start so, and --table writes the measurements as a Markdown page.
// Exits with 1 when there is any problem.
//
//   stagecheck [--content DIR] [--drive [--only NAME] [--table FILE]]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#include "ContentDrive.h"
#include "StageChecker.h"
#include "StageGoals.h"
#include "platform/ads/LocalAdService.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/resources/Paths.h"

namespace {

namespace fs = std::filesystem;

struct Arguments {
    fs::path content = SNOWSWEEP_SOURCE_CONTENT;
    bool drive = false;
    std::string only;
    fs::path table;
};

bool Parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--content" && i + 1 < argc) {
            args.content = argv[++i];
        } else if (a == "--drive") {
            args.drive = true;
        } else if (a == "--only" && i + 1 < argc) {
            args.only = argv[++i];
        } else if (a == "--table" && i + 1 < argc) {
            args.table = argv[++i];
        } else {
            return false;
        }
    }
    return (args.table.empty() && args.only.empty()) || args.drive;
}

// The drives' services: preferences in memory, and an ad service without a remote configuration (the
// game's defaults) that keeps its analytics in a scratch folder.
std::vector<StageProblem> Drive(const Arguments& args) {
    const fs::path scratch = fs::temp_directory_path() / ("stagecheck-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    engine::Paths::SetContentDir(args.content);
    engine::SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());
    engine::SetAds(std::make_unique<engine::LocalAdService>(engine::LocalAdService::Settings{scratch, args.content, {}, true}));
    const ContentDrive drive = ContentDrive::Measure(args.content, args.only, [](const ContentDrive::StageRun& run) {
        std::cerr << run.file << ": " << run.first.Report() << " | top tier: " << run.top.Report() << "\n";
    });
    const StageGoals::Rules rules;
    std::vector<StageProblem> problems = StageGoals::Check(drive, rules);
    if (!args.table.empty()) {
        std::ofstream out(args.table, std::ios::binary);
        out << StageGoals::Table(drive, rules);
        if (!out) {
            problems.push_back({args.table.string(), "file", "cannot write the table"});
        }
    }
    engine::SetAds(nullptr);
    engine::SetPrefs(nullptr);
    fs::remove_all(scratch);
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::cerr << "usage: stagecheck [--content DIR] [--drive [--only NAME] [--table FILE]]\n";
        return 2;
    }
    engine::Log::SetStderrEnabled(false);  // every problem is reported below, with its place
    auto problems = StageChecker::CheckContent(args.content);
    if (args.drive) {
        const auto driven = Drive(args);
        problems.insert(problems.end(), driven.begin(), driven.end());
    }
    for (const StageProblem& problem : problems) {
        std::cout << problem.Text() << "\n";
    }
    std::cout << (problems.empty() ? "stages: no problems" : "stages: " + std::to_string(problems.size()) + " problems")
              << "\n";
    return problems.empty() ? 0 : 1;
}
