#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Named fields of the automation driver's "state" answer; each system adds its own.
class StateRegistry {
public:
    using Provider = std::function<nlohmann::json()>;

    static void Add(std::string field, Provider provider);
    static void Remove(const std::string& field);
    static nlohmann::ordered_json Collect();
    static void Clear();

private:
    static std::vector<std::pair<std::string, Provider>>& Providers();
};

}  // namespace engine
