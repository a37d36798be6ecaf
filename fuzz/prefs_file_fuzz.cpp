// A preference store file of any content (damaged, foreign, hand-edited), opened the way the game opens
// it and then read and updated through every key the game keeps. Opening never fails: an unusable file
// is moved aside, never deleted or changed, and the store that results takes and keeps writes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/FuzzCheck.h"
#include "support/FuzzSetup.h"
#include "support/StoredValues.h"

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file moved aside, if any: "<name>.broken-<time>" next to it.
std::filesystem::path FindAside(const std::filesystem::path& store) {
    const std::string prefix = store.filename().string() + ".broken-";
    for (const auto& entry : std::filesystem::directory_iterator(store.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.find('-', prefix.size()) == std::string::npos) {
            return entry.path();
        }
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    const auto bytes = FuzzSetup::Bytes(data, size);
    const auto file = FuzzSetup::WriteScratchFile(std::string(engine::SqlitePreferenceStore::kFileName), bytes);
    auto store = std::make_unique<engine::SqlitePreferenceStore>(file);
    if (const auto aside = FindAside(file); !aside.empty()) {
        FuzzCheck(ReadWhole(aside) == bytes, "a store moved aside keeps the file's bytes");
    }
    engine::SetPrefs(std::move(store));
    StoredValues::LoadAll();
    StoredValues::UpdateAll();
    StoredValues::LoadAll();
    FuzzCheck(engine::Prefs().SetInt("fuzz", 7) && engine::Prefs().GetInt("fuzz") == 7,
              "the opened store takes and keeps a write");
    engine::SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());
    FuzzSetup::ClearScratch();
    return 0;
}
