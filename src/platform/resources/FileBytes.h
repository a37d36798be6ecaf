#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole files as bytes, read in one go into a buffer of their size (content files run to megabytes: a
// stream copy would move them twice).
class FileBytes {
public:
    // The file's bytes, or none when it cannot be opened or read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace engine
