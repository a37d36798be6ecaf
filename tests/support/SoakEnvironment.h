#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// Settings of the long runs, from the environment (tools/soak.sh sets them).
class SoakEnvironment {
public:
    static long Number(const char* name, long fallback) {
        const char* text = std::getenv(name);
        return text && *text ? std::strtol(text, nullptr, 10) : fallback;
    }

    // Writes `text` to the file named by the variable `name`, when it is set.
    static void Save(const char* name, const std::string& text) {
        if (const char* path = std::getenv(name); path && *path) {
            std::ofstream(std::filesystem::path(path)) << text;
        }
    }
};

}  // namespace testing_support
