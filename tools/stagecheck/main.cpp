// Checks the stage files of the content folder as the game would load them and prints every problem
// with its file, field and reason. Exits with 1 when there is any.
//
//   stagecheck [--content DIR]
#include <filesystem>
#include <iostream>
#include <string>

#include "StageChecker.h"
#include "platform/log/Log.h"

int main(int argc, char** argv) {
    std::filesystem::path content = SNOWSWEEP_SOURCE_CONTENT;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else {
            std::cerr << "usage: stagecheck [--content DIR]\n";
            return 2;
        }
    }
    engine::Log::SetStderrEnabled(false);  // every problem is reported below, with its place
    const auto problems = StageChecker::CheckContent(content);
    for (const StageProblem& problem : problems) {
        std::cout << problem.Text() << "\n";
    }
    std::cout << (problems.empty() ? "stages: no problems" : "stages: " + std::to_string(problems.size()) + " problems")
              << "\n";
    return problems.empty() ? 0 : 1;
}
