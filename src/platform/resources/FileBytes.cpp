/*
 * Opens the file at its end so that the position gives the size, then rewinds and fills a buffer
 * of that size in one read; a read that comes up short counts as a failure.
 */
#include "platform/resources/FileBytes.h"

#include <fstream>

namespace engine {

std::optional<std::string> FileBytes::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
