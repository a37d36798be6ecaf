#pragma once
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

// Sounds and effects the driving asks for, kept for the automation driver's state until the
// sound catalogue and the effects holder play and show them.
class FeedbackLog {
public:
    static constexpr std::size_t kKept = 64;

    static void Sound(const std::string& role, int clipIndex);
    static void Effect(const std::string& name, const glm::vec3& position);
    static nlohmann::json StateJson();
    static void Clear();
};
