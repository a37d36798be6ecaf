/*
 * Keeps a game process playing on one data folder until the wanted number of levels is done. Play
 * repeats the pilot's steps; a step that fails over a missing screen leads to Relaunch, which
 * quits the process and launches the next, while another failure ends the run with the pilot's
 * problem. The pilot, the two log audits and the memory figures belong to the run and outlive each
 * process.
 */
#include "support/SoakRun.h"

#include <sstream>

#include "support/ProcessMemory.h"

namespace testing_support {
namespace {

// A missing screen costs a relaunch now and then; one per level and a few more, and the game is going nowhere.
constexpr int kSpareRelaunches = 10;

std::filesystem::path StderrFile(const std::filesystem::path& dataDir) { return dataDir / "stderr.log"; }

}  // namespace

// Members are initialised in declaration order, so dataDir_ and options_ must stay declared ahead
// of the others, which read them: the parameters have been moved from by then.
SoakRun::SoakRun(std::filesystem::path dataDir, Options options)
    : dataDir_(std::move(dataDir)),
      options_(std::move(options)),
      pilot_(options_.pilot),
      log_(dataDir_ / "snowsweep.log"),
      stderr_(StderrFile(dataDir_)) {
    Launch();
}

SoakRun::~SoakRun() = default;

// Each process gets the pilot's seed, then the extra arguments. Restarted must follow every new
// process, the first included, because its analytics start from nothing.
void SoakRun::Launch() {
    std::vector<std::string> args{"--seed", std::to_string(options_.pilot.seed)};
    args.insert(args.end(), options_.extraArgs.begin(), options_.extraArgs.end());
    game_ = std::make_unique<GameProcess>(dataDir_, args, GameLaunch{false, StderrFile(dataDir_)});
    pilot_.Restarted();
}

bool SoakRun::Relaunch() {
    // The count goes up before the test, so a refused relaunch is counted too. With 5 levels
    // completed, 15 relaunches pass and the 16th stops the run.
    if (++relaunches_ > levels() + kSpareRelaunches) {
        problem_ = "relaunched " + std::to_string(relaunches_) + " times for " + std::to_string(levels()) +
                   " levels; the last time for the missing screen \"" + pilot_.missingScreen() + "\"";
        return false;
    }
    const int code = Quit();
    if (code != 0) {
        problem_ = "the game exited with " + std::to_string(code) + " when quit for a relaunch";
        return false;
    }
    Launch();
    return true;
}

int SoakRun::levels() const { return pilot_.levelsCompleted(); }

bool SoakRun::Play(int levels, const std::vector<int>& memoryAfter) {
    while (this->levels() < levels) {
        // There is no process after Quit, so a further Play starts one. The target counts from the
        // start of the run: Play(10), Quit, Play(15) asks for five more levels.
        if (!game_) {
            Launch();
        }
        if (!pilot_.Step(*game_)) {
            if (pilot_.missingScreen().empty()) {
                problem_ = pilot_.problem();
                return false;
            }
            if (!Relaunch()) {
                return false;
            }
            continue;
        }
        // Each figure is taken once, after the first successful step that finds its level reached
        // or passed: a jump from 4 to 6 still fills in 5. A size that cannot be read is stored as
        // -1.
        for (int after : memoryAfter) {
            if (this->levels() >= after && !memory_.count(after)) {
                memory_[after] = ProcessMemory::ResidentKilobytes(game_->pid()).value_or(-1);
            }
        }
    }
    return true;
}

int SoakRun::Quit() {
    if (!game_) {
        return 0;
    }
    game_->Send({{"cmd", "quit"}});
    const int code = game_->Wait();
    game_.reset();
    return code;
}

std::vector<std::string> SoakRun::UnexpectedErrors(const std::vector<std::string>& expected) {
    log_.ReadNew();
    stderr_.ReadNew();
    auto found = log_.Unexpected(expected);
    // The log goes to stderr too; what stderr has besides the log is what sanitizers and the runtime print.
    for (const std::string& line : stderr_.Unexpected(expected)) {
        // Searching back from position 0 tests the start of the line only. Lines with this prefix
        // are left to the log's own audit, so that an error is not listed twice.
        if (line.rfind("[error] ", 0) != 0) {
            found.push_back(line);
        }
    }
    return found;
}

std::string SoakRun::Report() {
    std::ostringstream out;
    out << "levels completed: " << levels() << ", stored level number: " << pilot_.levelNumber()
        << ", relaunches: " << relaunches_ << "\n";
    for (const auto& [what, count] : pilot_.tally()) {
        out << "  " << what << ": " << count << "\n";
    }
    for (const auto& [where, seconds] : pilot_.timeSpent()) {
        out << "seconds of play " << (where == "driving" ? "driving" : "on " + where) << ": " << seconds << "\n";
    }
    for (const auto& [screen, buttons] : pilot_.buttonsSeen()) {
        out << "screen " << screen << ":";
        for (const std::string& button : buttons) {
            out << " " << button;
        }
        out << "\n";
    }
    for (const auto& [level, kb] : memory_) {
        out << "resident memory after level " << level << ": " << kb << " kB\n";
    }
    // Called for its reading of both files, so that the warnings below include the newest lines.
    // The result is dropped here; the later call passes no expected texts either, so errors a test
    // expects are listed too.
    UnexpectedErrors();
    for (const auto& [text, count] : log_.Warnings()) {
        out << "warning (" << count << "x): " << text << "\n";
    }
    for (const std::string& line : UnexpectedErrors()) {
        out << "error: " << line << "\n";
    }
    if (!problem_.empty()) {
        out << "stopped: " << problem_ << "\n";
    }
    return out.str();
}

}  // namespace testing_support
