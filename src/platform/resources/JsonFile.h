#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// Reads a whole content file as JSON.
class JsonFile {
public:
    // False, with the reason in `error`, when the file cannot be opened or is not valid JSON.
    static bool Read(const std::filesystem::path& file, nlohmann::json& document, std::string& error);
    // Whether the document is an object that starts {"format": format, "version": version, ...}; false,
    // with what is wrong in `error`, otherwise.
    static bool CheckHeader(const nlohmann::json& document, const char* format, int version, std::string& error);
    // Problems of one file as one line: "a; b; c".
    static std::string JoinProblems(const std::vector<std::string>& problems);
    // [r, g, b, a] of numbers; false (out untouched) for anything else.
    static bool ReadColor(const nlohmann::json& value, glm::vec4& out);
};

}  // namespace engine
