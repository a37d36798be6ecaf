#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/LogAudit.h"
#include "support/SoakPilot.h"

namespace testing_support {

// One long game on one data folder, played by a SoakPilot, with its log and stderr audited and its memory
// measured after chosen levels. When the game asks for a screen it does not have yet, the run quits it and
// starts it again on the same folder (counted as a relaunch), since the stored progress carries on.
class SoakRun {
public:
    struct Options {
        SoakPilot::Options pilot;
        std::vector<std::string> extraArgs;  // more options for the game
    };

    SoakRun(std::filesystem::path dataDir, Options options);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Plays until `levels` levels (challenge levels included) are completed since the run began, measuring
    // the game's resident memory right after each level in `memoryAfter`. False when it stopped early.
    bool Play(int levels, const std::vector<int>& memoryAfter = {});
    // Quits the game and returns its exit code (a sanitizer's leak report makes it non-zero).
    int Quit();

    int levels() const;
    int relaunches() const { return relaunches_; }
    const std::map<int, long>& memoryKilobytes() const { return memory_; }
    const std::string& problem() const { return problem_; }
    const SoakPilot& pilot() const { return pilot_; }
    // Error lines of the log and sanitizer reports on stderr, besides those containing an `expected` text.
    std::vector<std::string> UnexpectedErrors(const std::vector<std::string>& expected = {});
    // A few lines for a person: what was played and counted, memory, warnings, errors.
    std::string Report();

private:
    void Launch();
    bool Relaunch();

    std::filesystem::path dataDir_;
    Options options_;
    SoakPilot pilot_;
    LogAudit log_;
    LogAudit stderr_;
    std::unique_ptr<GameProcess> game_;
    std::map<int, long> memory_;
    int relaunches_ = 0;
    std::string problem_;
};

}  // namespace testing_support
