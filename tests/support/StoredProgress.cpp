/*
 * Opens the preference store in a data folder, installs it as the store the game's own loaders
 * read from, and gathers the loaded values with a list of problems. The checks only append to that
 * list and none stops the read, so one bad record does not hide the next. Installing the store has
 * to come before the loads, and the checks have to finish before an in-memory store takes its
 * place.
 */
#include "support/StoredProgress.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <variant>

#include "persistence/LevelSaveData.h"
#include "persistence/PersistentData.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/records/JsonRecord.h"
#include "persistence/CarUnlockHolder.h"

namespace testing_support {
namespace {

using PD = PersistentData;

// Keys holding JSON records, and the keys holding integers; any other key is text.
constexpr std::string_view kTextKeys[] = {PD::DATA_LEVEL_DATA_STORE, PD::DATA_SPECIAL_LEVEL_DATA_STORE,
                                          PD::DATA_UNLOCKS, PD::DATA_DAILY_REWARD};

bool IsTextKey(const std::string& key) {
    return std::find(std::begin(kTextKeys), std::end(kTextKeys), key) != std::end(kTextKeys);
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// A stored level: its stage names, and a problem when the text is there but not a whole record.
std::vector<std::string> LevelStages(std::string_view key, const std::string& text, std::vector<std::string>& problems) {
    if (text.empty()) {
        return {};
    }
    auto record = engine::JsonRecord::Read<LevelSaveData>(text);
    // Three faults count as one problem: text that does not parse, a field of the wrong type, and
    // a record that parses but has no stages.
    if (!record || !record.MistypedFields().empty() || record.Value().Stages.empty()) {
        problems.push_back(Quoted(key) + " is not a whole level record: " + text);
    }
    return record.Value().Stages;
}

void CheckTypes(const engine::PreferenceStore& store, std::vector<std::string>& problems) {
    for (const engine::PreferenceEntry& entry : store.Entries()) {
        const bool text = std::holds_alternative<std::string>(entry.value);
        // The test works both ways. An integer under DATA_UNLOCKS and a text under a key outside
        // kTextKeys are both reported, since such a key is expected to hold an integer.
        if (text != IsTextKey(entry.key)) {
            problems.push_back(Quoted(entry.key) + " holds " + (text ? "a text" : "an integer"));
        }
    }
}

void CheckDailyReward(const engine::PreferenceStore& store, std::vector<std::string>& problems) {
    if (!store.HasKey(PD::DATA_DAILY_REWARD)) {
        return;
    }
    const std::string text = store.GetString(PD::DATA_DAILY_REWARD);
    // With exceptions turned off, broken text gives a discarded value, which is not an object, so
    // cut-off text and a valid array fail the same check.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        problems.push_back(Quoted(PD::DATA_DAILY_REWARD) + " is not a whole record: " + text);
    }
}

void CheckCars(const StoredProgress& progress, const engine::PreferenceStore& store, std::vector<std::string>& problems) {
    if (!store.HasKey(PD::DATA_UNLOCKS)) {
        return;  // a game killed before the collection was first stored
    }
    if (!progress.unlocks || progress.unlocks->empty()) {
        problems.push_back("the car collection does not parse: " + store.GetString(PD::DATA_UNLOCKS));
        return;
    }
    // Counting, rather than finding the first, reports both a collection with no selected car and
    // one with two.
    const auto selected = std::count_if(progress.unlocks->begin(), progress.unlocks->end(),
                                        [](const CarUnlock& car) { return car.selected; });
    if (selected != 1) {
        problems.push_back(std::to_string(selected) + " cars are selected in the stored collection");
    }
}

bool MovedAside(const std::filesystem::path& dataDir) {
    std::error_code ec;
    for (const auto& file : std::filesystem::directory_iterator(dataDir, ec)) {
        if (file.path().filename().string().find(".broken-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

StoredProgress StoredProgress::Read(const std::filesystem::path& dataDir) {
    StoredProgress progress;
    auto owned = std::make_unique<engine::SqlitePreferenceStore>(dataDir / engine::SqlitePreferenceStore::kFileName);
    // The folder is searched after the store was opened, because opening is what moves a broken
    // file aside. A file left there by an earlier opening counts too.
    if (!owned->Saving() || MovedAside(dataDir)) {
        progress.problems.push_back("the preference store could not be opened as it was left");
    }
    // This reference outlives the move below: the object stays where it is and only its owner
    // changes. It must not be used after the second SetPrefs.
    const engine::PreferenceStore& store = *owned;
    engine::SetPrefs(std::move(owned));
    progress.levelNumber = PD::LoadLevelNumber();
    progress.coins = PD::LoadCurrency();
    progress.specialLevelNumber = PD::LoadSpecialLevelNumber();
    progress.unlocks = PD::LoadUnlocks();
    progress.entries = store.ToJson();
    progress.levelStages = LevelStages(PD::DATA_LEVEL_DATA_STORE, PD::LoadLevelData(), progress.problems);
    progress.specialLevelStages =
        LevelStages(PD::DATA_SPECIAL_LEVEL_DATA_STORE, PD::LoadSpecialLevelData(), progress.problems);
    CheckTypes(store, progress.problems);
    CheckDailyReward(store, progress.problems);
    CheckCars(progress, store, progress.problems);
    engine::SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());  // closes the file
    return progress;
}

std::string StoredProgress::SelectedCar() const {
    if (!unlocks) {
        return {};
    }
    std::string name;
    int selected = 0;
    for (const CarUnlock& car : *unlocks) {
        if (car.selected) {
            name = car.name;
            ++selected;
        }
    }
    // Two selected cars give an empty name just as none does, so a caller cannot mistake the last
    // one found for the answer.
    return selected == 1 ? name : std::string();
}

}  // namespace testing_support
