#pragma once
#include <filesystem>

namespace engine {

// Where the game reads content and keeps saves, logs and captures.
class Paths {
public:
    // The user data folder: --data-dir, else $XDG_DATA_HOME/snowsweep, else ~/.local/share/snowsweep.
    static const std::filesystem::path& DataDir();
    static void SetDataDir(const std::filesystem::path& dir);
    static std::filesystem::path DefaultDataDir();

    // The content folder: --content, else content/ next to the executable, else the source tree's.
    static const std::filesystem::path& ContentDir();
    static void SetContentDir(const std::filesystem::path& dir);
    static std::filesystem::path FindContentDir();

    // Creates the data folder if needed; false when it cannot be created.
    static bool EnsureDataDir();
};

}  // namespace engine
