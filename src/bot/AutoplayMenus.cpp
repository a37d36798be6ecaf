#include "bot/AutoplayMenus.h"

#include <memory>
#include <string>
#include <vector>

#include "bot/AutoplayFinger.h"
#include "bot/AutoplayScreens.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElementPath.h"
#include "platform/ui/UiInspector.h"

namespace {

// Screens fade in, and the main menu opens its popups a second after it shows: a player looks first.
constexpr double kSettleSeconds = 1.5;
// The win screen brings its offers in after 2.5 s.
constexpr double kWinSettleSeconds = 3.2;

struct ScreenWay {
    const char* screen;
    std::vector<const char*> buttons;  // ends of element paths, the first one that can be pressed wins
};

const std::vector<ScreenWay>& Ways() {
    static const std::vector<ScreenWay> ways = {
        {"mainMenu", {"PlayArea"}},
        {"dailyRewardPopup", {"ButtonClaim"}},
        {"challengeBeginPopup", {"StartButton"}},
        {"challengeStartPopup", {"StartButton"}},
        {"challengeGoalPopup", {"OkButton"}},
        {"continueMenu", {"ContinueMenu/ContinueButton"}},
        {"gameOverMenu", {"RestartButton", "TryAgainButton"}},
        {"gameWinMenu", {"NextButton", "NextButtonGroup/ContinueButton", "SpecialNextButton"}},
        {"androidRatePopup", {"Close"}},
        {"outOfLivesPopup", {"Close"}},
    };
    return ways;
}

bool EndsWith(const std::string& path, const std::string& end) {
    return path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0 &&
           path[path.size() - end.size() - 1] == '/';
}

// The first of `buttons` that a press at its centre would reach now (names such as "Close" recur on
// hidden panels, so only what can be pressed is looked at).
engine::RectTransform* Pressable(const std::vector<const char*>& buttons) {
    const std::vector<std::string> clickable = engine::UiInspector::ClickableTargets();
    for (const char* end : buttons) {
        for (const std::string& path : clickable) {
            std::string error;
            engine::GameObject* element = EndsWith(path, end) ? engine::UiElementPath::Find(path, error) : nullptr;
            if (element) {
                return element->GetComponent<engine::RectTransform>();
            }
        }
    }
    return nullptr;
}

AutoplayScreens::Handler HandlerFor(const ScreenWay& way) {
    auto shownSince = std::make_shared<double>(-1.0);
    return [way, shownSince](AutoplayFinger& finger, std::string_view screen) {
        if (screen != way.screen) {
            *shownSince = -1.0;
            return false;
        }
        const double now = engine::Time::unscaledTime();
        if (*shownSince < 0.0) {
            *shownSince = now;
        }
        const double settle = std::string(way.screen) == "gameWinMenu" ? kWinSettleSeconds : kSettleSeconds;
        if (finger.tapping() || now - *shownSince < settle) {
            return true;
        }
        if (engine::RectTransform* button = Pressable(way.buttons)) {
            finger.Tap(button->ScreenRect().center());
            *shownSince = now;  // the next press waits for what this one opens
        }
        return true;
    };
}

}  // namespace

void AutoplayMenus::Register() {
    for (const ScreenWay& way : Ways()) {
        AutoplayScreens::Register(way.screen, HandlerFor(way));
    }
}
