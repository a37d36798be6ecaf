#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

// Keeps preferences for this run only: tests, and the fallback when no file store can be made.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::vector<PreferenceEntry> Entries() const override;

protected:
    std::optional<PreferenceValue> Find(std::string_view key) const override;
    bool Store(std::string_view key, const PreferenceValue& value) override;
    bool Erase(std::string_view key) override;

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
