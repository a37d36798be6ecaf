#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/SoakScreens.h"

namespace testing_support {

class GameProcess;

// Plays the game the way a varied player would, one look and one action at a time: the autoplay bot
// drives, and the pilot adds what the bot does not do on its own: it destroys the car now and then (the
// development key W) and answers the continue offer in every way, takes the win screen's offers or not,
// moves the clocks, and gets through every other screen by clicking its buttons (SoakScreens). Seeded:
// the same seed makes the same choices. Everything it did is counted in tally(), partly read back from
// the game's own state (analytics, stored progress, the car collection).
class SoakPilot {
public:
    struct Options {
        std::uint64_t seed = 1;
        // Clears each stage with the development key D soon after it starts, instead of waiting for the bot.
        bool quickStages = false;
        // Destroys the car now and then, and loses some challenges on purpose.
        bool causeDeaths = true;
    };

    explicit SoakPilot(Options options);

    // A new game process on the same data folder: the analytics start again.
    void Restarted();

    // Looks at the game once and acts; false when the game has stopped answering or the pilot cannot get
    // on (problem() says which). missingScreen() names a screen the game asked for that is not built.
    bool Step(GameProcess& game);

    const nlohmann::json& state() const { return state_; }
    int levelNumber() const { return levelNumber_; }  // the stored level number last seen
    int levelsCompleted() const;                       // challenge levels included
    const std::map<std::string, int>& tally() const { return tally_; }
    int counted(const std::string& what) const;  // the tally entry, 0 when it never happened
    const std::string& problem() const { return problem_; }
    const std::string& missingScreen() const { return missingScreen_; }
    // Seconds of play spent driving and on each screen.
    const std::map<std::string, double>& timeSpent() const { return timeSpent_; }
    // Every element that could be clicked on each screen the pilot met.
    const std::map<std::string, std::set<std::string>>& buttonsSeen() const { return buttonsSeen_; }

private:
    struct Visit {
        std::string screen;
        double since = 0.0;
        const ScreenWay* way = nullptr;
        ScreenWay unplanned;  // a way made up for a screen without a table
        std::size_t press = 0;
        double pressSince = 0.0;
    };

    void Observe();
    void CountAnalytics();
    void CountProgress();
    void Count(const std::string& what, int n = 1);
    void Drive(GameProcess& game);
    bool OnScreen(GameProcess& game);
    void NewLevelAttempt();
    bool ChaseSnowman(GameProcess& game);
    void Hold(GameProcess& game, int side);
    const ScreenWay* ChooseWay(const std::vector<ScreenWay>& ways);
    const ScreenWay* UnplannedWay();
    bool Press(GameProcess& game);
    void FinishVisit(GameProcess& game);
    bool Clickable(const std::string& end, std::string* path = nullptr) const;
    void Advance(GameProcess& game, double seconds);
    void PressKey(GameProcess& game, const char* key);
    void SetAutoplay(GameProcess& game, bool on);
    void SetAds(GameProcess& game, const std::string& answer);
    bool Chance(double p);
    double Now() const;
    bool Fail(std::string why);

    Options options_;
    std::mt19937_64 random_;
    nlohmann::json state_;
    std::map<std::string, int> tally_;
    std::map<std::string, std::set<std::string>> buttonsSeen_;
    std::map<std::string, double> timeSpent_;
    std::string problem_;
    std::string missingScreen_;

    std::size_t analyticsSeen_ = 0;
    int levelNumber_ = -1;
    int challengeNumber_ = -1;
    int challengeLives_ = -1;
    int unlockedCars_ = -1;
    int tiers_ = -1;
    int dailyClaims_ = -1;

    bool autoplay_ = false;
    std::string ads_ = "watched";
    Visit visit_;
    std::string attempt_;  // which level is being played
    int deathsToCause_ = 0;
    bool losingChallenge_ = false;
    bool chasing_ = false;
    bool carDestroyedByPilot_ = false;
    int botFailures_ = 0;  // the bot's own deaths on the level being played
    int held_ = 0;
    std::string stage_;  // which stage is being driven
    double stageSince_ = 0.0;
    double clearAfter_ = 0.0;
    int snowLeft_ = -1;
    double snowSince_ = 0.0;
};

}  // namespace testing_support
