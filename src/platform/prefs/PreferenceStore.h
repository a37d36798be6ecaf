#pragma once
#include <cstdint>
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
// Setters return false (after logging what failed) when the value could not be stored.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    bool SetInt(std::string_view key, std::int32_t value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);

    // Every stored key with its value, ordered by key (byte order).
    virtual std::vector<PreferenceEntry> Entries() const = 0;
    // Entries() as one JSON object (integers as numbers, texts as strings), for state dumps.
    nlohmann::json ToJson() const;

protected:
    virtual std::optional<PreferenceValue> Find(std::string_view key) const = 0;
    virtual bool Store(std::string_view key, const PreferenceValue& value) = 0;
    virtual bool Erase(std::string_view key) = 0;
};

// The store in use. Using it before one was set is a start-up ordering bug: it aborts.
PreferenceStore& Prefs();
void SetPrefs(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
