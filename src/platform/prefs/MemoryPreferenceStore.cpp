/*
 * Implements the store on an ordered map, so listing entries needs no sorting and nothing touches
 * the disk.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace engine {

std::vector<PreferenceEntry> MemoryPreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        entries.push_back({key, value});
    }
    return entries;
}

std::optional<PreferenceValue> MemoryPreferenceStore::Find(std::string_view key) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryPreferenceStore::Store(std::string_view key, const PreferenceValue& value) {
    values_.insert_or_assign(std::string(key), value);
    return true;
}

// Returns true for an absent key too, since the key is gone either way.
bool MemoryPreferenceStore::Erase(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
    return true;
}

}  // namespace engine
