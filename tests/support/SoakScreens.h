#pragma once
#include <string>
#include <vector>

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
    static const std::vector<ScreenWay>& Ways(const std::string& screen);
    // Seconds a screen is left alone before a way is chosen (buttons fade in, popups follow).
    static double SettleSeconds(const std::string& screen);
    // The last path parts that move a screen on, for screens without ways of their own; in order of preference.
    static const std::vector<std::string>& WayOnButtons();
    // Whether `path` ends with the element `end` ("Canvas/ContinueMenu/ContinueButton" ends with "ContinueButton").
    static bool EndsWith(const std::string& path, const std::string& end);
};

}  // namespace testing_support
