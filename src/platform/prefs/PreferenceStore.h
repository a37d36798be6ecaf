#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceValue.h"

namespace engine {

// The key-value store that keeps progress and settings between runs. Keys are any text,
// the empty key included. Reading a key stored with the other type gives the default.
//
// Values are read from memory; every change is handed to the backend to be kept. Changes made inside
// Transaction are kept together or not at all. When the backend cannot keep them (a read-only or full
// disk, another game on the same data), the store says so once, stops saving, and plays on in memory:
// what this run wrote still reads back, it is just not there next time.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // A stored integer past the 32-bit range reads as the nearest 32-bit value here; GetInt64 reads it whole.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // Setters return whether the change was saved (false while the store is not saving); the value
    // reads back either way. Inside a transaction they return true and the transaction tells.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetInt64(std::string_view key, std::int64_t value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

    // Runs `writes` and saves every change they made in one go, so that a crash or power cut keeps all of
    // them or none. A transaction begun inside another joins it. Returns whether the changes were saved.
    bool Transaction(const std::function<void()>& writes);

    // Every key with its value, ordered by key (byte order).
    std::vector<PreferenceEntry> Entries() const;
    // Entries() as one JSON object (integers as numbers, texts as strings), for state dumps.
    nlohmann::json ToJson() const;

    bool Saving() const { return notSavingReason_.empty(); }
    // Why progress is not being saved this run, for the player; empty while it is saved.
    const std::string& NotSavingReason() const { return notSavingReason_; }

protected:
    struct Change {
        std::string key;
        std::optional<PreferenceValue> value;  // none: the key is deleted
    };

    // Keeps `changes` all together; false (having called StopSaving) when they could not be kept.
    virtual bool Persist(const std::vector<Change>& changes) = 0;

    // The values found when the store opened.
    void Load(std::vector<PreferenceEntry> entries);
    // From now on nothing is saved; `reason` is told to the player, and logged with `detail` once.
    void StopSaving(std::string reason, std::string_view detail);

private:
    struct Pending {
        std::optional<PreferenceValue> before;
        std::optional<PreferenceValue> after;
    };

    bool Write(std::string_view key, std::optional<PreferenceValue> value);
    bool Commit();
    void Abandon();

    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::map<std::string, Pending, std::less<>> pending_;
    int depth_ = 0;
    std::string notSavingReason_;
};

// The store in use. Using it before one was set is a start-up ordering bug: it aborts.
PreferenceStore& Prefs();
void SetPrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
