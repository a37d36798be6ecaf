#pragma once
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/records/RecordResult.h"

namespace engine {

// Reads a file that must hold one JSON object; a failure says why in words fit for a warning.
class JsonObjectFile {
public:
    static RecordResult<nlohmann::json> Read(const std::filesystem::path& path);
};

}  // namespace engine
