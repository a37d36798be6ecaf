#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

// An in-memory store that keeps, for each save, the keys it changed: one entry is one transaction, so
// a test can tell whether what one player action changed reaches the disk together.
class SaveRecorder final : public engine::PreferenceStore {
public:
    // Installs a recorder as the store in use, starting from the values of the store it replaces.
    static SaveRecorder& Install() {
        auto recorder = std::make_unique<SaveRecorder>();
        recorder->Load(engine::Prefs().Entries());
        SaveRecorder& installed = *recorder;
        engine::SetPrefs(std::move(recorder));
        return installed;
    }

    std::vector<std::set<std::string>> saves;

protected:
    bool Persist(const std::vector<Change>& changes) override {
        std::set<std::string>& keys = saves.emplace_back();
        for (const Change& change : changes) {
            keys.insert(change.key);
        }
        return true;
    }
};
