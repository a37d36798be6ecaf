#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace cargen {

// Writes JSON for people to read and edit: anything that fits on a line stays on one line, the rest
// opens up one entry per line.
std::string LayOut(const nlohmann::ordered_json& value, int width = 118);

}  // namespace cargen
