#pragma once
#include "platform/prefs/PreferenceStore.h"

namespace engine {

// Keeps preferences for this run only: tests and tools that must not touch a file.
class MemoryPreferenceStore final : public PreferenceStore {
protected:
    bool Persist(const std::vector<Change>&) override { return true; }
};

}  // namespace engine
