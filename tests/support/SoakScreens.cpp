/*
 * Holds the choices a player has on each known screen and finds the elements to click for them.
 * Ways looks a screen up in a fixed table, and Find turns the short element names used there into
 * a full path from the game's list of clickable elements. SettleSeconds and WayOnButtons also
 * answer for screens that are not in the table. Nothing here changes once built, so the same input
 * gives the same answer.
 */
#include "support/SoakScreens.h"

#include <algorithm>
#include <map>

namespace testing_support {
namespace {

// The second choice in this pattern names the parent as well, because ContinueButton alone is also
// the continue offer's button: "Canvas/NextButtonGroup/ContinueButton" matches,
// "Canvas/ContinueMenu/ContinueButton" does not.
constexpr const char* kWinWayOn = SoakScreens::kWinWayOn;
// The main menu's challenge button takes clicks on its face.
constexpr const char* kChallengeButton = "SpecialLevelButton/Face|SpecialLevelButton";

// Rows are filled by position in ScreenWay's field order: opensWith, presses, ads, counted,
// weight. Swapping two text fields in the struct would still compile and mix up their meanings.
// Rows that share opensWith are alternatives for the same offer, and the element that opens a way
// need not be pressed: declining the continue offer opens with ContinueButton but presses
// NoThanks. The table is static, so references and pointers to its rows stay valid between steps.
const std::map<std::string, std::vector<ScreenWay>>& Table() {
    static const std::map<std::string, std::vector<ScreenWay>> table = {
        {"mainMenu",
         {{"PlayArea", {"PlayArea"}, "", "", 10},
          {"Customize", {"Customize"}, "", "shop visited", 1},
          {kChallengeButton, {kChallengeButton}, "", "challenge button pressed", 2}}},
        {"challengeBeginPopup",
         {{"StartButton", {"StartButton"}, "", "challenge begun from its popup", 4},
          {"Close", {"Close"}, "", "challenge popup closed", 1}}},
        {"challengeStartPopup",
         {{"StartButton", {"StartButton"}, "", "challenge started", 4},
          {"HomeButton", {"HomeButton"}, "", "challenge start left for home", 1}}},
        {"challengeGoalPopup", {{"OkButton", {"OkButton"}, "", "challenge goal seen", 1}}},
        {"continueMenu",
         {{"ContinueButton", {"ContinueButton"}, "", "continue accepted", 5},
          {"ContinueButton", {"NoThanks"}, "", "continue declined", 3},
          {"ContinueButton", {}, "", "continue left to run out", 1}}},
        {"gameOverMenu",
         {{"RestartButton", {"RestartButton"}, "", "restart after game over", 6},
          {"HomeButton", {"HomeButton"}, "", "home after game over", 1},
          {"TryAgainButton", {"TryAgainButton"}, "", "challenge tried again", 5},
          {"WatchAdButton", {"WatchAdButton"}, "watched", "challenge revived", 2},
          {"WatchAdButton", {"WatchAdButton"}, "skipped", "challenge revive video skipped", 1},
          {"GiveUpButton", {"GiveUpButton"}, "", "challenge given up", 2}}},
        {"gameWinMenu",
         {{"UpgradeButton", {"UpgradeButton", kWinWayOn}, "watched", "upgrade video watched", 4},
          {"UpgradeButton", {"UpgradeButton", kWinWayOn}, "skipped", "upgrade video skipped", 1},
          {"UpgradeButton", {"NoThanks", kWinWayOn}, "", "upgrade declined", 2},
          {"GetNewCarButton", {"GetNewCarButton"}, "", "new car offer taken", 3},
          {"GetNewCarButton", {kWinWayOn}, "", "new car offer passed", 1},
          {kWinWayOn, {kWinWayOn}, "", "", 8},
          {"HomeButton", {"HomeButton"}, "", "home after a win", 1},
          {"SpecialNextButton", {"SpecialNextButton"}, "", "", 1}}},
        {"dailyRewardPopup",
         {{"ButtonClaim", {"ButtonClaim"}, "", "daily reward taken as it is", 3},
          {"ButtonWatchAd", {"ButtonWatchAd"}, "watched", "daily reward tripled by a video", 2},
          {"ButtonWatchAd", {"ButtonWatchAd"}, "skipped", "daily reward video skipped", 1}}},
        {"customizeMenu",
         {{"UnlockRandom", {"UnlockRandom", "Back"}, "", "random car bought in the shop", 3},
          {"AdForCoins", {"AdForCoins", "Back"}, "watched", "coins video watched in the shop", 1},
          {"Back", {"Back"}, "", "shop left without buying", 1}}},
        {"androidRatePopup", {{"Close", {"Close"}, "", "rate popup closed", 1}}},
        {"outOfLivesPopup",
         {{"WatchAdButton", {"WatchAdButton"}, "watched", "out of lives revived", 1},
          {"Close", {"Close"}, "", "out of lives closed", 2}}},
    };
    return table;
}

}  // namespace

// An unknown screen gives an empty list, not an error. That list is static because a reference to
// it is returned.
const std::vector<ScreenWay>& SoakScreens::Ways(const std::string& screen) {
    static const std::vector<ScreenWay> none;
    const auto found = Table().find(screen);
    return found == Table().end() ? none : found->second;
}

double SoakScreens::SettleSeconds(const std::string& screen) {
    // The main menu opens its popups a second after it shows; the win screen fades its offers in after 2.5 s.
    if (screen == "mainMenu") {
        return 1.5;
    }
    // The wait has to outlast the 2.5 s fade, here by 0.7 s; a shorter one could look before the
    // offers can be clicked and miss their ways.
    if (screen == "gameWinMenu") {
        return 3.2;
    }
    return 0.75;
}

// Both forms of a name, such as Close and CloseButton, are listed because EndsWith compares whole
// path parts. HomeButton comes last, so the other buttons are preferred to going home.
const std::vector<std::string>& SoakScreens::WayOnButtons() {
    static const std::vector<std::string> buttons = {"NextButton", "ContinueButton", "PlayButton", "Play", "Claim",
                                                     "ClaimButton", "Close", "CloseButton", "Back", "BackButton",
                                                     "Ok", "OkButton", "Later", "NoThanks", "Resume", "HomeButton"};
    return buttons;
}

// The size test must come first, since the unsigned subtractions after it would wrap for a short
// path. The slash test keeps matches to whole names: for "Menu/BigNextButton" and "NextButton" it
// looks at index 18 - 10 - 1 = 7, finds "g" and refuses.
bool SoakScreens::EndsWith(const std::string& path, const std::string& end) {
    return path == end || (path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0 &&
                           path[path.size() - end.size() - 1] == '/');
}

std::optional<std::string> SoakScreens::Find(const nlohmann::json& clickable, const std::string& ends) {
    if (!clickable.is_array()) {
        return std::nullopt;
    }
    // Names are the outer loop, so an earlier name wins wherever its element stands in the list;
    // for one name the first matching element wins. With "A|B", start 0 gives "A", start 2 gives
    // "B", and start 4 is past the size of 3 and ends the loop.
    for (std::size_t start = 0; start <= ends.size();) {
        const std::size_t bar = std::min(ends.find('|', start), ends.size());
        const std::string end = ends.substr(start, bar - start);
        for (const auto& item : clickable) {
            // An empty name, as a trailing bar would give, is skipped, and so are list items that
            // are not text.
            if (item.is_string() && !end.empty() && EndsWith(item.get<std::string>(), end)) {
                return item.get<std::string>();
            }
        }
        start = bar + 1;
    }
    return std::nullopt;
}

}  // namespace testing_support
