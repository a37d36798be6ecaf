#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/ads/VessaConfig.h"

namespace engine {

// The texts of one language: content/localization/<code>.json, a flat JSON object of key -> text.
class LocalizationTable {
public:
    static const char* LanguageCode(VessaLanguage language);

    // A missing or malformed table is one warning and leaves the table empty.
    static LocalizationTable Load(const std::filesystem::path& contentDir, std::string_view code);

    // The text for `key`, or nullptr when the table has none.
    const std::string* Find(std::string_view key) const;

    std::string_view Code() const { return code_; }

private:
    void Fill(const std::filesystem::path& path);

    std::string code_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine
