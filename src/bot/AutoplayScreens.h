#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AutoplayFinger;

// How the bot gets past the screens that are not the drive itself (menus, popups, the win and
// continue screens). Each screen registers one handler; every frame the bot asks them in
// registration order, and the first that answers true has the frame: the bot does not steer then.
//
// A handler answers true while its screen is showing (and then presses what a good player would,
// with the finger, e.g. finger.Tap(button centre) unless finger.tapping()), false otherwise. Handlers
// live longer than a scene: they are told on every call which screen shows (the one the screen director
// entered last, empty in a scene without screens) and keep no pointers into the scene.
class AutoplayScreens {
public:
    using Handler = std::function<bool(AutoplayFinger& finger, std::string_view screen)>;

    // A second handler under the same name replaces the first.
    static void Register(const std::string& name, Handler handler);
    static void Unregister(const std::string& name);
    static void Clear();

    // Asks the handlers in order; the name of the one that took the frame, or empty.
    static std::string Handle(AutoplayFinger& finger, std::string_view screen);

private:
    static std::vector<std::pair<std::string, Handler>>& Handlers();
};
