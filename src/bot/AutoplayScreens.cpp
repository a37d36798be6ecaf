/*
 * Keeps one process-wide list of named handlers and offers each frame to them in turn until one
 * accepts it. Registration and lookup share that list, so its order is the priority.
 */
#include "bot/AutoplayScreens.h"

#include <algorithm>

std::vector<std::pair<std::string, AutoplayScreens::Handler>>& AutoplayScreens::Handlers() {
    static std::vector<std::pair<std::string, Handler>> handlers;
    return handlers;
}

void AutoplayScreens::Register(const std::string& name, Handler handler) {
    auto& handlers = Handlers();
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& entry) { return entry.first == name; });
    if (it != handlers.end()) {
        // Replacing in place keeps the handler's turn in the order; unregistering and registering
        // again would move it to the end.
        it->second = std::move(handler);
        return;
    }
    handlers.emplace_back(name, std::move(handler));
}

void AutoplayScreens::Unregister(const std::string& name) {
    std::erase_if(Handlers(), [&](const auto& entry) { return entry.first == name; });
}

void AutoplayScreens::Clear() { Handlers().clear(); }

std::string AutoplayScreens::Handle(AutoplayFinger& finger, std::string_view screen) {
    // By index, each handler copied before it runs: a handler may register or unregister others.
    auto& handlers = Handlers();
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        const Handler handler = handlers[i].second;
        const std::string name = handlers[i].first;
        // An empty handler is passed over, since calling an empty std::function throws. The name
        // was copied beforehand because the handler may remove its own entry.
        if (handler && handler(finger, screen)) {
            return name;
        }
    }
    return {};
}
