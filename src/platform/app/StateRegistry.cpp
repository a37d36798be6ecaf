/*
 * Keeps one process-wide list of named callbacks and builds a JSON object by running those whose
 * field is asked for, in the order they were added.
 */
#include "platform/app/StateRegistry.h"

#include <algorithm>

namespace engine {

std::vector<std::pair<std::string, StateRegistry::Provider>>& StateRegistry::Providers() {
    static std::vector<std::pair<std::string, Provider>> providers;
    return providers;
}

void StateRegistry::Add(std::string field, Provider provider) {
    // Adding a name again replaces its provider and moves the field to the end of the answer.
    Remove(field);
    Providers().emplace_back(std::move(field), std::move(provider));
}

void StateRegistry::Remove(const std::string& field) {
    std::erase_if(Providers(), [&](const auto& p) { return p.first == field; });
}

nlohmann::ordered_json StateRegistry::Collect(const Wanted& wanted) {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [field, provider] : Providers()) {
        if (IsWanted(wanted, field)) {
            state[field] = provider();
        }
    }
    return state;
}

void StateRegistry::Clear() { Providers().clear(); }

}  // namespace engine
