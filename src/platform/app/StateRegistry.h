#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Named fields of the automation driver's "state" answer; each system adds its own.
class StateRegistry {
public:
    using Provider = std::function<nlohmann::json()>;
    // The top-level fields an answer asks for; none means every field.
    using Wanted = std::optional<std::set<std::string>>;

    static void Add(std::string field, Provider provider);
    static void Remove(const std::string& field);
    // Builds only the wanted fields: a provider not asked for is not run.
    static nlohmann::ordered_json Collect(const Wanted& wanted = std::nullopt);
    static bool IsWanted(const Wanted& wanted, const std::string& field) {
        return !wanted || wanted->contains(field);
    }
    static void Clear();

private:
    static std::vector<std::pair<std::string, Provider>>& Providers();
};

}  // namespace engine
