/*
 * Builds the typed getters and setters on the virtual Find, Store and Erase, so a backend deals
 * only with PreferenceValue. It also owns the process-wide store, which SetPrefs must install
 * before Prefs is called.
 */
#include "platform/prefs/PreferenceStore.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
std::unique_ptr<PreferenceStore>& Slot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto value = Find(key);
    const auto* number = value ? std::get_if<std::int32_t>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) { return Store(key, PreferenceValue(value)); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Find(key);
    // The pointer is non-const so that the text can be moved out of the local result instead of
    // copied.
    auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Store(key, PreferenceValue(std::string(value)));
}

// True for either type, so GetInt can still return its default for a key that exists as text.
bool PreferenceStore::HasKey(std::string_view key) const { return Find(key).has_value(); }

bool PreferenceStore::DeleteKey(std::string_view key) { return Erase(key); }

nlohmann::json PreferenceStore::ToJson() const {
    auto object = nlohmann::json::object();
    for (auto& [key, value] : Entries()) {
        // Visiting keeps the held type: the integer 5 becomes a number, the text "5" a string.
        std::visit([&, &name = key](const auto& stored) { object[name] = stored; }, value);
    }
    return object;
}

PreferenceStore& Prefs() {
    auto& store = Slot();
    if (!store) {
        std::fputs("[error] the preference store was used before one was set (engine::SetPrefs)\n", stderr);
        std::abort();
    }
    return *store;
}

// Destroys the previous store, so references obtained earlier from Prefs become invalid; passing
// null makes the next Prefs call abort.
void SetPrefs(std::unique_ptr<PreferenceStore> store) { Slot() = std::move(store); }

}  // namespace engine
