#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// One way a player may take through a screen.
struct ScreenWay {
    std::string opensWith;             // the way is open once this element can be clicked
    std::vector<std::string> presses;  // element path ends, pressed in this order; none: let the screen time out
    std::string ads;                   // how rewarded videos are answered on the way ("watched", "skipped"), or ""
    std::string counted;               // the tally entry once the way was gone to its end, or ""
    double weight = 1.0;
};

// The ways through each screen of the game that a varied player takes, by the screen's name in the
// game's state ("continueMenu", ...). Screens are looked at only after they have settled.
class SoakScreens {
public:
    // The win screen's way on: its big next button, or the small one in the corner when an offer takes the middle.
    static constexpr const char* kWinWayOn = "NextButton|NextButtonGroup/ContinueButton";

    static const std::vector<ScreenWay>& Ways(const std::string& screen);
    // Seconds a screen is left alone before a way is chosen (buttons fade in, popups follow).
    static double SettleSeconds(const std::string& screen);
    // The last path parts that move a screen on, for screens without ways of their own; in order of preference.
    static const std::vector<std::string>& WayOnButtons();
    // Whether `path` ends with the element `end` ("Canvas/ContinueMenu/ContinueButton" ends with "ContinueButton").
    static bool EndsWith(const std::string& path, const std::string& end);
    // The path among `clickable` (the game state's list) of the element `ends` names by its path's end;
    // "A|B" takes whichever is there, A first.
    static std::optional<std::string> Find(const nlohmann::json& clickable, const std::string& ends);
};

}  // namespace testing_support
