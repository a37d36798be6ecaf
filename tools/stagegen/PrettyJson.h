#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace stagegen {

// Writes JSON for people to read and edit: two-space indentation, and every object or list that fits on
// a short line (a vector, a component) kept on one line.
class PrettyJson {
public:
    static constexpr std::size_t kLineWidth = 120;

    static std::string Write(const nlohmann::ordered_json& value);

private:
    static void Append(const nlohmann::ordered_json& value, int indent, std::string& out);
    // The one-line form, or empty when the value holds lists of objects and so never fits.
    static std::string Inline(const nlohmann::ordered_json& value);
    static std::string Number(const nlohmann::ordered_json& value);
};

}  // namespace stagegen
