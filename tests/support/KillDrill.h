#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/SoakPilot.h"
#include "support/StoredProgress.h"

namespace testing_support {

class GameProcess;

// Kills a game with SIGKILL at random moments of play, again and again on one data folder, and checks
// after every kill that what it stored is whole and consistent (StoredProgress), that the level number
// never went back, and that the game started again carries on from it: the same coins, the stored level
// (a generated one with the same stages), the same selected car. Seeded: the same seed kills at the same
// moments of wall time, which still land on different frames from run to run.
class KillDrill {
public:
    struct Options {
        std::uint64_t seed = 1;
        int kills = 50;
        double longestPlay = 2.5;  // wall seconds of play before a kill, at most
    };

    KillDrill(std::filesystem::path dataDir, Options options);

    void Run();

    int kills() const { return kills_; }
    const std::vector<std::string>& findings() const { return findings_; }
    std::string Report() const;

private:
    // Starts the game; true once its level is up and matches the stored progress.
    bool StartAndCheck(GameProcess& game, int round);
    void PlayThenKill(GameProcess& game, SoakPilot& pilot, double seconds);
    void CheckStored(int round, int levelSeen);
    void Find(int round, const std::string& what);

    std::filesystem::path dataDir_;
    Options options_;
    std::mt19937_64 random_;
    std::optional<StoredProgress> stored_;
    int kills_ = 0;
    int startupKills_ = 0;
    int highestLevel_ = 0;
    int generatedResumes_ = 0;
    std::map<std::string, int> played_;
    std::vector<std::string> findings_;
};

}  // namespace testing_support
