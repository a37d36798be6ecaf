#include "support/SoakPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace testing_support {
namespace {

constexpr double kDriveStep = 1.0;       // seconds of play between two looks while the car drives
constexpr double kQuickDriveStep = 0.5;
constexpr double kScreenStep = 0.25;     // and while a screen is up
constexpr double kMissingAfter = 3.0;    // a screen that shows nothing this long is not built
constexpr double kStuckAfter = 90.0;     // no screen keeps a player this long
constexpr double kStalledAfter = 60.0;   // a bot that clears no snow this long is stuck on the stage
constexpr double kPressPatience = 15.0;  // a button that does not come up this long will not
constexpr double kStageLimit = 600.0;    // no stage takes a player this long
constexpr double kSnowmanPatience = 8.0;  // the bot is given this long to drive into a snowman itself
constexpr double kAimTolerance = 8.0;     // degrees off the snowman the pilot still drives straight at it
constexpr int kFinger = 3;                 // the pilot's own, not the bot's
constexpr int kBotFailuresBeforeHelp = 3;  // deaths of the bot's own on one level before E finishes its stages
constexpr double kHelpAfter = 2.0;        // seconds the bot drives each stage of such a level first
constexpr double kOneDay = 72000.0;      // the daily reward's wait, and far past every other timer

// The state's fields the pilot reads (the rest of the answer is large and costs the game time to build).
const std::vector<std::string> kFieldsRead = {"scene", "unscaledTime", "level", "transition", "ui", "prefs",
                                              "cars", "car", "snow", "pickups", "device", "analytics",
                                              "analyticsCount"};

// `object`'s field `key`, or `fallback` when either is missing or of another type (parts of the state are
// null until the game scene is up).
template <typename T>
T Field(const nlohmann::json& object, const char* key, T fallback) {
    if (!object.is_object()) {
        return fallback;
    }
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return fallback;
    }
    try {
        return found->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

int StoredInt(const nlohmann::json& prefs, const char* key, int fallback) {
    const auto found = prefs.find(key);
    return found != prefs.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

bool Drivable(const nlohmann::json& car) {
    return Field(car, "started", false) && !Field(car, "dead", true) && !Field(car, "finished", true);
}

}  // namespace

SoakPilot::SoakPilot(Options options) : options_(options), random_(options.seed) {}

void SoakPilot::Restarted() {
    problem_.clear();
    missingScreen_.clear();
    analyticsSeen_ = 0;
    autoplay_ = false;
    ads_ = "watched";
    chasing_ = false;
    held_ = 0;
    visit_ = Visit{};
    attempt_.clear();
    stage_.clear();
}

bool SoakPilot::Step(GameProcess& game) {
    state_ = game.State(kFieldsRead);
    if (!Field(state_, "ok", false)) {
        return Fail("the game stopped answering: " + Field(state_, "error", std::string("?")));
    }
    Observe();
    if (!problem_.empty()) {
        return false;
    }
    const auto& ui = state_["ui"];
    const bool inGame = state_["scene"] == "SampleScene" && state_["level"].is_object();
    if (!inGame) {
        Advance(game, kScreenStep);
        return problem_.empty();
    }
    const auto& panels = ui["panels"];
    // The level reads complete during the magnet ride onto its last stage too: the win has no ride.
    const bool won = Field(state_["level"], "complete", false) && state_["transition"].is_null();
    const bool driving = ui["screen"] == "gameplayMenu" && !won &&
                         std::find(panels.begin(), panels.end(), "PauseMenu") == panels.end();
    if (driving) {
        Drive(game);
        return problem_.empty();
    }
    return OnScreen(game) && problem_.empty();
}

void SoakPilot::Observe() {
    CountAnalytics();
    CountProgress();
}

void SoakPilot::CountAnalytics() {
    // The state keeps only the latest events: the new ones are the last of them.
    const auto& events = state_["analytics"];
    const auto count = Field(state_, "analyticsCount", std::size_t{0});
    if (!events.is_array() || count < analyticsSeen_) {
        return;
    }
    const std::size_t fresh = std::min(count - analyticsSeen_, events.size());
    for (std::size_t i = events.size() - fresh; i < events.size(); ++i) {
        Count("analytics " + Field(events[i], "kind", std::string("?")));
    }
    analyticsSeen_ = count;
}

// What changed in the stored progress and the car collection since the last look.
void SoakPilot::CountProgress() {
    const auto& prefs = state_["prefs"];
    const int level = StoredInt(prefs, "LEVEL_NUMBER", 0);
    if (level < levelNumber_) {
        Fail("the stored level number went back from " + std::to_string(levelNumber_) + " to " + std::to_string(level));
        return;
    }
    levelNumber_ = level;
    const int challenge = StoredInt(prefs, "DATA_SPECIAL_LEVEL_NUMBER", 0);
    if (challengeNumber_ >= 0 && challenge > challengeNumber_) {
        Count("challenges won", challenge - challengeNumber_);
    }
    challengeNumber_ = challenge;
    const int lives = StoredInt(prefs, "DATA_SPECIAL_STAGE_LIVES", 0);
    if (challengeLives_ > 0 && lives <= 0) {
        Count("challenges lost (out of lives)");
    }
    challengeLives_ = lives;

    const auto daily = nlohmann::json::parse(Field(prefs, "DAILY_REWARD", std::string("{}")), nullptr, false);
    const int claims = Field(daily, "totalRewardsClaimed", 0);
    if (dailyClaims_ >= 0 && claims > dailyClaims_) {
        Count("daily rewards claimed", claims - dailyClaims_);
    }
    dailyClaims_ = claims;

    if (!state_["cars"].is_object()) {
        return;  // not before the game scene is up
    }
    int unlocked = 0;
    int tiers = 0;
    for (const auto& car : Field(state_["cars"], "unlocks", nlohmann::json::array())) {
        const int tier = Field(car, "tier", 0);
        unlocked += tier > 0 ? 1 : 0;
        tiers += tier;
    }
    if (unlockedCars_ >= 0 && unlocked > unlockedCars_) {
        Count("cars unlocked", unlocked - unlockedCars_);
    }
    if (tiers_ >= 0 && tiers - tiers_ > unlocked - unlockedCars_) {
        Count("car tiers gained", tiers - tiers_ - (unlocked - unlockedCars_));
    }
    unlockedCars_ = unlocked;
    tiers_ = tiers;
}

void SoakPilot::Count(const std::string& what, int n) { tally_[what] += n; }

int SoakPilot::counted(const std::string& what) const {
    const auto found = tally_.find(what);
    return found == tally_.end() ? 0 : found->second;
}

int SoakPilot::levelsCompleted() const { return counted("analytics level_completed"); }

void SoakPilot::Drive(GameProcess& game) {
    const bool backFromScreen = !visit_.screen.empty();
    FinishVisit(game);
    const auto& level = state_["level"];
    const std::string attempt = level["index"].dump() + level["special"].dump() + level["stageNames"].dump();
    if (attempt != attempt_) {
        attempt_ = attempt;
        NewLevelAttempt();
    }
    const std::string stage = attempt + level["stage"].dump();
    if (stage != stage_ || backFromScreen) {
        stage_ = stage;
        stageSince_ = Now();
        clearAfter_ = std::uniform_real_distribution<double>(1.0, 4.0)(random_);
        snowSince_ = Now();
    }
    const int snow = Field(state_["snow"], "remaining", 0);
    if (snow != snowLeft_) {
        snowLeft_ = snow;
        snowSince_ = Now();
    }
    if (Now() - stageSince_ > kStageLimit) {
        Fail("stage " + level["stage"].dump() + " of level " + level["index"].dump() + " not cleared after " +
             std::to_string(kStageLimit) + " s");
        return;
    }
    const bool drivable = Drivable(state_["car"]["car"]);
    // The bot goes for snow only: a snowman left standing on a cleared stage is driven into by the pilot.
    if (chasing_ || (drivable && snow == 0 && Now() - snowSince_ > kSnowmanPatience)) {
        if (drivable && ChaseSnowman(game)) {
            Advance(game, kScreenStep);
            return;
        }
        Hold(game, 0);
        chasing_ = false;
    }
    SetAutoplay(game, true);
    if (drivable && deathsToCause_ > 0 && Chance(0.15)) {
        if (Chance(0.2)) {
            SetAds(game, "unavailable");  // no video to pay for a continue: straight to game over
        }
        PressKey(game, "W");
        carDestroyedByPilot_ = true;
        --deathsToCause_;
        Count("cars destroyed with W");
    } else if (options_.quickStages && Now() - stageSince_ > clearAfter_ && state_["transition"].is_null() && snow > 0) {
        PressKey(game, "D");
        clearAfter_ = std::numeric_limits<double>::infinity();
        Count("stages cleared with D");
    } else if (botFailures_ >= kBotFailuresBeforeHelp && drivable && Now() - stageSince_ > kHelpAfter && snow > 0) {
        PressKey(game, "E");
        stageSince_ = Now();
        Count("stages cleared with E on a level the bot kept failing");
    } else if (drivable && Now() - snowSince_ > kStalledAfter) {
        PressKey(game, "E");
        snowSince_ = Now();
        Count("stages cleared with E after the bot stalled");
    }
    Advance(game, options_.quickStages ? kQuickDriveStep : kDriveStep);
}

// Steers with the screen halves toward the first snowman standing, as long as there is one; false when none is.
bool SoakPilot::ChaseSnowman(GameProcess& game) {
    const auto snowmen = Field(Field(state_["pickups"], "snowmanSpawner", nlohmann::json()), "snowmen",
                               nlohmann::json::array());
    const auto standing = std::find_if(snowmen.begin(), snowmen.end(),
                                       [](const nlohmann::json& s) { return Field(s, "alive", false); });
    if (standing == snowmen.end()) {
        return false;
    }
    if (!chasing_) {
        Count("snowmen the bot left standing, driven into by the pilot");
        chasing_ = true;
    }
    SetAutoplay(game, false);
    const auto& car = state_["car"]["car"];
    const auto at = Field(car, "position", nlohmann::json::array({0.0, 0.0, 0.0}));
    const auto target = Field(*standing, "position", nlohmann::json::array({0.0, 0.0, 0.0}));
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    // Yaw 0 drives along +z and grows turning right.
    const double wanted = std::atan2(target[0].get<double>() - at[0].get<double>(),
                                     target[2].get<double>() - at[2].get<double>()) * kDegrees;
    const double off = std::remainder(wanted - Field(car, "yaw", 0.0), 360.0);
    Hold(game, off > kAimTolerance ? 1 : off < -kAimTolerance ? -1 : 0);
    return true;
}

// Holds the left (-1) or right (+1) half of the screen with a finger of the pilot's own, or lets go (0).
void SoakPilot::Hold(GameProcess& game, int side) {
    if (side == held_) {
        return;
    }
    const auto width = Field(Field(state_["device"], "screen", nlohmann::json()), "width", 540.0);
    const auto height = Field(Field(state_["device"], "screen", nlohmann::json()), "height", 960.0);
    const auto point = [&](int s) { return nlohmann::json{{"x", width * (s > 0 ? 0.75 : 0.25)}, {"y", height / 2}}; };
    if (held_ != 0) {
        auto up = point(held_);
        game.Send({{"cmd", "touch"}, {"finger", kFinger}, {"x", up["x"]}, {"y", up["y"]}, {"phase", "up"}});
    }
    if (side != 0) {
        auto down = point(side);
        game.Send({{"cmd", "touch"}, {"finger", kFinger}, {"x", down["x"]}, {"y", down["y"]}, {"phase", "down"}});
    }
    held_ = side;
}

void SoakPilot::NewLevelAttempt() {
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    deathsToCause_ = !options_.causeDeaths ? 0 : roll < 0.5 ? 0 : roll < 0.8 ? 1 : 2;
    botFailures_ = 0;
    losingChallenge_ = false;
    if (Field(state_["level"], "special", false)) {
        Count("challenge attempts");
        losingChallenge_ = options_.causeDeaths && Chance(0.35);
        if (losingChallenge_) {
            deathsToCause_ = 1000;  // until the lives are gone
        }
    }
}

bool SoakPilot::OnScreen(GameProcess& game) {
    SetAutoplay(game, false);
    Hold(game, 0);
    chasing_ = false;
    const auto& ui = state_["ui"];
    const std::string screen = Field(ui, "screen", std::string());
    if (screen != visit_.screen) {
        if ((screen == "continueMenu" || screen == "gameOverMenu") && !carDestroyedByPilot_) {
            ++botFailures_;
            Count("deaths of the bot's own");
        }
        carDestroyedByPilot_ = false;
        FinishVisit(game);
        visit_ = Visit{};
        visit_.screen = screen;
        visit_.since = Now();
    }
    const double shown = Now() - visit_.since;
    if (ui["panels"].empty()) {  // the debug menu's button may still be there
        if (shown > kMissingAfter) {
            missingScreen_ = screen;
            return Fail("the game asked for the screen \"" + screen + "\", which it does not have");
        }
        Advance(game, kScreenStep);
        return true;
    }
    if (shown > kStuckAfter) {
        return Fail("stuck on the screen \"" + screen + "\" for " + std::to_string(kStuckAfter) +
                    " s; clickable: " + ui["clickable"].dump());
    }
    for (const auto& item : ui["clickable"]) {
        buttonsSeen_[screen].insert(item.get<std::string>());
    }
    const double settle = SoakScreens::SettleSeconds(screen);
    if (shown >= settle && !visit_.way) {
        visit_.way = ChooseWay(SoakScreens::Ways(screen));
        if (!visit_.way && shown > settle + 6.0) {
            visit_.way = UnplannedWay();
        }
        if (visit_.way) {
            visit_.press = 0;
            visit_.pressSince = Now();
            if (!visit_.way->ads.empty()) {
                SetAds(game, visit_.way->ads);
            }
            if (screen == "gameWinMenu" && Chance(0.2)) {
                // The driver moves the clocks by whole seconds only.
                const auto shift = static_cast<std::int64_t>(kOneDay) + std::uniform_int_distribution<std::int64_t>(0, 14400)(random_);
                if (!Field(game.Send({{"cmd", "clock"}, {"device", shift}, {"server", shift}}), "ok", false)) {
                    return Fail("the driver refused to move the clocks by " + std::to_string(shift) + " s");
                }
                Count("clocks moved on 20 h or more");
            }
        }
    }
    if (visit_.way && !Press(game)) {
        return false;
    }
    Advance(game, kScreenStep);
    return true;
}

const ScreenWay* SoakPilot::ChooseWay(const std::vector<ScreenWay>& ways) {
    const bool losing = losingChallenge_ && Field(state_["level"], "special", false);
    std::vector<const ScreenWay*> open;
    std::vector<double> weights;
    for (const ScreenWay& way : ways) {
        const bool keepsPlaying = std::any_of(way.presses.begin(), way.presses.end(), [](const std::string& p) {
            return p == "ContinueButton" || p == "WatchAdButton";
        });
        if (Clickable(way.opensWith) && !(losing && keepsPlaying)) {
            open.push_back(&way);
            weights.push_back(way.weight);
        }
    }
    if (open.empty()) {
        return nullptr;
    }
    return open[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
}

// A screen the table does not know: the first button that plainly moves it on.
const ScreenWay* SoakPilot::UnplannedWay() {
    for (const std::string& button : SoakScreens::WayOnButtons()) {
        if (Clickable(button)) {
            visit_.unplanned = {button, {button}, "", "unplanned press on " + visit_.screen + ": " + button, 1.0};
            return &visit_.unplanned;
        }
    }
    return nullptr;
}

bool SoakPilot::Press(GameProcess& game) {
    const ScreenWay& way = *visit_.way;
    if (visit_.press >= way.presses.size()) {
        if (!way.presses.empty() && Now() - visit_.pressSince > 3.0) {
            visit_.way = nullptr;  // still here (a video that was skipped): choose again
        }
        return true;
    }
    std::string path;
    if (Clickable(way.presses[visit_.press], &path)) {
        const auto answer = game.Send({{"cmd", "click"}, {"path", path}});
        if (!answer.value("ok", false)) {
            return Fail("clicking " + path + " was refused: " + answer.dump());
        }
        ++visit_.press;
        visit_.pressSince = Now();
        if (visit_.press == way.presses.size() && !way.counted.empty()) {
            Count(way.counted);
        }
    } else if (Now() - visit_.pressSince > kPressPatience) {
        Count("ways abandoned: " + visit_.screen + " without " + way.presses[visit_.press]);
        visit_.way = nullptr;
    }
    return true;
}

void SoakPilot::FinishVisit(GameProcess& game) {
    if (visit_.screen.empty()) {
        return;
    }
    if (visit_.way && visit_.way->presses.empty() && !visit_.way->counted.empty()) {
        Count(visit_.way->counted);
    }
    visit_ = Visit{};
    SetAds(game, "watched");
}

bool SoakPilot::Clickable(const std::string& ends, std::string* path) const {
    const auto found = SoakScreens::Find(Field(Field(state_, "ui", nlohmann::json()), "clickable", nlohmann::json()), ends);
    if (found && path) {
        *path = *found;
    }
    return found.has_value();
}

void SoakPilot::Advance(GameProcess& game, double seconds) {
    const std::string screen = Field(state_["ui"], "screen", std::string("loading"));
    timeSpent_[screen == "gameplayMenu" ? "driving" : screen] += seconds;
    const auto answer = game.Send({{"cmd", "seconds"}, {"s", seconds}});
    if (!answer.value("ok", false)) {
        Fail("the game stopped answering: " + answer.value("error", std::string("?")));
    }
}

void SoakPilot::PressKey(GameProcess& game, const char* key) {
    game.Send({{"cmd", "key"}, {"key", key}, {"state", "down"}});
    game.Send({{"cmd", "frames"}, {"n", 1}});
    game.Send({{"cmd", "key"}, {"key", key}, {"state", "up"}});
}

void SoakPilot::SetAutoplay(GameProcess& game, bool on) {
    if (on != autoplay_) {
        game.Send({{"cmd", "autoplay"}, {"on", on}});
        autoplay_ = on;
    }
}

void SoakPilot::SetAds(GameProcess& game, const std::string& answer) {
    if (answer != ads_) {
        game.Send({{"cmd", "ads"}, {"rewarded", answer}});
        ads_ = answer;
    }
}

bool SoakPilot::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

double SoakPilot::Now() const { return Field(state_, "unscaledTime", 0.0); }

bool SoakPilot::Fail(std::string why) {
    if (problem_.empty()) {
        problem_ = std::move(why);
    }
    return false;
}

}  // namespace testing_support
