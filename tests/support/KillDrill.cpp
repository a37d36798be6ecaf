/*
 * Runs one game process per round on a shared data folder, cuts it off during startup or play, and
 * reads the stored progress back from disk. What one round reads becomes the baseline for the
 * next, which compares the restarted game and the newly stored level number with it. Mismatches
 * are gathered as text and do not stop the drill. Each round has its own pilot, while the tallies,
 * counters and findings build up across rounds for the report.
 */
#include "support/KillDrill.h"

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "support/GameProcess.h"
#include "support/LogAudit.h"

namespace testing_support {
namespace {

constexpr int kPremadeLevels = 20;  // levels from here on are generated and stored
constexpr double kStartupKillChance = 0.15;
constexpr double kLongestStartupKill = 0.4;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

KillDrill::KillDrill(std::filesystem::path dataDir, Options options)
    : dataDir_(std::move(dataDir)), options_(options), random_(options.seed) {
    std::signal(SIGPIPE, SIG_IGN);  // writing to a game just killed must not end the drill
}

void KillDrill::Run() {
    // Both audits are created before the first game starts, so their starting offsets leave out
    // earlier runs but cover every round of this one.
    LogAudit log(dataDir_ / "snowsweep.log");
    LogAudit stderrLog(dataDir_ / "stderr.log");
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 1; round <= options_.kills; ++round) {
        // Gives each round its own seed, shared by game and pilot: drill seed 2, round 7 gives
        // 2007. Drills with neighbouring seeds share none up to round 999.
        const std::uint64_t seed = options_.seed * 1000 + static_cast<std::uint64_t>(round);
        GameProcess game(dataDir_, {"--seed", std::to_string(seed)}, GameLaunch{false, dataDir_ / "stderr.log"});
        SoakPilot pilot({seed, true});
        if (unit(random_) < kStartupKillChance) {
            Sleep(unit(random_) * kLongestStartupKill);  // while it loads and reads the store
            game.Kill();
            game.Wait();
            ++startupKills_;
        } else if (StartAndCheck(game, round)) {
            // With the default longestPlay of 2.5, a draw of 0.4 plays for 0.05 + 1.0 = 1.05
            // seconds.
            PlayThenKill(game, pilot, 0.05 + unit(random_) * options_.longestPlay);
        }
        ++kills_;
        CheckStored(round, pilot.levelNumber());
        for (const auto& [what, count] : pilot.tally()) {
            played_[what] += count;
        }
    }
    stderrLog.ReadNew();
    log.ReadNew();
    for (const std::string& line : log.Unexpected({})) {
        Find(0, "the log says: " + line);
    }
    for (const std::string& line : stderrLog.Unexpected({})) {
        // Lines with this prefix are left to the log check above; other unexpected lines, such as
        // sanitizer reports, count here.
        if (line.rfind("[error] ", 0) != 0) {
            Find(0, "stderr says: " + line);
        }
    }
}

bool KillDrill::StartAndCheck(GameProcess& game, int round) {
    nlohmann::json state;
    // Polls at most 80 times, a quarter second of game time apart, so a level gets about 20
    // seconds to come up. The assignment inside the condition leaves the last answer in state for
    // the checks below.
    for (int i = 0; i < 80 && !(state = game.State({"level", "coins", "cars"}))["level"].is_object(); ++i) {
        game.Send({{"cmd", "seconds"}, {"s", 0.25}});
    }
    if (!state["level"].is_object()) {
        Find(round, "the game did not bring a level up after a restart: " + state.dump().substr(0, 300));
        return false;
    }
    // Nothing has been read back before the first kill, so there is nothing to compare.
    if (!stored_) {
        return true;
    }
    const StoredProgress& stored = *stored_;
    // From here on a mismatch is recorded but the result stays true, so the round still gets its
    // play and kill.
    if (state["coins"] != stored.coins) {
        Find(round, "the restarted game has " + state["coins"].dump() + " coins, the store " + std::to_string(stored.coins));
    }
    const auto& level = state["level"];
    if (level["index"] != stored.levelNumber || level["special"] != false) {
        Find(round, "the restarted game plays level " + level.dump() + ", the stored number is " +
                        std::to_string(stored.levelNumber));
    }
    // A stored level 19 skips this check; level 20 with stored stages must return with the same
    // stage names and at stage 0.
    if (stored.levelNumber >= kPremadeLevels && !stored.levelStages.empty()) {
        if (level["stageNames"] == nlohmann::json(stored.levelStages) && level["stage"] == 0) {
            ++generatedResumes_;
        } else {
            Find(round, "the stored generated level " + nlohmann::json(stored.levelStages).dump() +
                            " came back as " + level.dump());
        }
    }
    const std::string car = stored.SelectedCar();
    if (!car.empty() && state["cars"]["selected"] != car) {
        Find(round, "the restarted game drives " + state["cars"]["selected"].dump() + ", the store selects " + car);
    }
    return true;
}

void KillDrill::PlayThenKill(GameProcess& game, SoakPilot& pilot, double seconds) {
    std::thread player([&] {
        while (pilot.Step(game)) {
        }
    });
    Sleep(seconds);
    game.Kill();
    // The kill makes the pilot's next command fail, which ends its loop. Joining comes before
    // Wait, which closes the pipe the player thread writes to, and before Run reads the pilot's
    // tally.
    player.join();
    game.Wait();
}

void KillDrill::CheckStored(int round, int levelSeen) {
    StoredProgress stored = StoredProgress::Read(dataDir_);
    for (const std::string& problem : stored.problems) {
        Find(round, problem);
    }
    // levelSeen comes from the preferences the running game reported, so the store on disk must
    // have reached at least that number.
    if (stored.levelNumber < levelSeen) {
        Find(round, "the stored level number " + std::to_string(stored.levelNumber) + " is below the " +
                        std::to_string(levelSeen) + " the game had stored before the kill");
    }
    if (stored_ && stored.levelNumber < stored_->levelNumber) {
        Find(round, "the stored level number went back from " + std::to_string(stored_->levelNumber) + " to " +
                        std::to_string(stored.levelNumber));
    }
    if (stored.coins < 0) {
        Find(round, "the stored balance is " + std::to_string(stored.coins));
    }
    highestLevel_ = std::max(highestLevel_, stored.levelNumber);
    // Replaced last, because the comparison above needs the previous round's values.
    stored_ = std::move(stored);
}

void KillDrill::Find(int round, const std::string& what) {
    // Round 7 gives "after kill 7: ..."; round 0 marks findings tied to no single kill and adds no
    // prefix.
    findings_.push_back((round > 0 ? "after kill " + std::to_string(round) + ": " : std::string()) + what);
}

std::string KillDrill::Report() const {
    std::ostringstream out;
    out << "kills: " << kills_ << " (" << startupKills_ << " while starting up), highest stored level number: "
        << highestLevel_ << ", generated levels resumed with their stages: " << generatedResumes_ << "\n";
    for (const auto& [what, count] : played_) {
        out << "  " << what << ": " << count << "\n";
    }
    for (const std::string& finding : findings_) {
        out << "finding: " << finding << "\n";
    }
    return out.str();
}

}  // namespace testing_support
