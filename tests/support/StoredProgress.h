#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/CarUnlock.h"

namespace testing_support {

// A player's progress as the game itself reads it from the data folder's preference store, with what
// is wrong with it: a value of the wrong type, a record that does not parse, a collection without
// exactly one selected car, a store the game had to move aside.
struct StoredProgress {
    std::int32_t levelNumber = 0;
    std::int32_t coins = 0;
    std::int32_t specialLevelNumber = 0;
    std::vector<std::string> levelStages;  // the generated normal level in progress, empty when none
    std::vector<std::string> specialLevelStages;
    std::optional<std::vector<CarUnlock>> unlocks;
    nlohmann::json entries;  // every stored key with its value
    std::vector<std::string> problems;

    // Reads with the game's own store and records; leaves the store closed again. Call it only while
    // no game runs on the folder: opening is what repairs a store after a crash.
    static StoredProgress Read(const std::filesystem::path& dataDir);

    // The selected car's name, empty unless exactly one is selected.
    std::string SelectedCar() const;
};

}  // namespace testing_support
