/*
 * Loads one language's texts from a JSON file into a map and looks them up by key. Load sets the
 * code, derives the path from it and lets Fill read the entries; problems are logged rather than
 * returned.
 */
#include "platform/ads/localization/LocalizationTable.h"

#include "platform/records/JsonObjectFile.h"
#include "platform/log/Log.h"

namespace engine {

const char* LocalizationTable::LanguageCode(VessaLanguage language) {
    switch (language) {
        case VessaLanguage::English: return "en";
        case VessaLanguage::Chinese: return "zh";
        case VessaLanguage::German: return "de";
        case VessaLanguage::French: return "fr";
        case VessaLanguage::Spanish: return "es";
        case VessaLanguage::Russian: return "ru";
    }
    return "en";
}

LocalizationTable LocalizationTable::Load(const std::filesystem::path& contentDir, std::string_view code) {
    LocalizationTable table;
    // Set before Fill because the file name is built from it; it stays set when the file cannot be
    // read.
    table.code_ = code;
    table.Fill(contentDir / "localization" / (table.code_ + ".json"));
    return table;
}

void LocalizationTable::Fill(const std::filesystem::path& path) {
    auto file = JsonObjectFile::Read(path);
    if (!file) {
        Log::Warning("localization table " + path.string() + " ignored: " + file.Error());
        return;
    }
    std::string firstNonText;
    int nonTexts = 0;
    // Entries that are not strings are skipped and counted, so a bad table costs one warning
    // rather than one per entry.
    for (const auto& [key, text] : file.Value().items()) {
        if (text.is_string()) {
            texts_.emplace(key, text.get<std::string>());
        } else if (nonTexts++ == 0) {
            firstNonText = key;
        }
    }
    if (nonTexts > 0) {
        Log::Warning("localization table " + path.string() + ": skipped " + std::to_string(nonTexts) +
                     " entries that are not texts (the first is \"" + firstNonText + "\")");
    }
}

// The pointer leads into the map, so it must not outlive the table.
const std::string* LocalizationTable::Find(std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace engine
