/*
 * Loads content files through FileBytes and JsonText and offers the checks their readers share.
 * Failures come back as false, with a reason in `error` where the method takes one, so callers can
 * report them with their own context.
 */
#include "platform/resources/JsonFile.h"

#include "platform/records/JsonText.h"
#include "platform/resources/FileBytes.h"

namespace engine {

bool JsonFile::Read(const std::filesystem::path& file, nlohmann::json& document, std::string& error) {
    const std::optional<std::string> text = FileBytes::Read(file);
    if (!text) {
        error = "cannot open the file";
        return false;
    }
    std::string reason;
    if (!JsonText::Parse(*text, document, reason)) {
        error = "not valid JSON: " + reason;
        return false;
    }
    return true;
}

std::string JsonFile::JoinProblems(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        text += (text.empty() ? "" : "; ") + problem;
    }
    return text;
}

// Lookup on a document that is not an object finds nothing, so an array or a bare number is
// refused here as well.
bool JsonFile::CheckHeader(const nlohmann::json& document, const char* format, int version, std::string& error) {
    // Looked up rather than value(): a "format" that is not a text must be refused, not thrown over.
    const auto named = document.find("format");
    if (named == document.end() || !named->is_string() || named->get<std::string>() != format) {
        error = std::string("\"format\" must be \"") + format + "\"";
        return false;
    }
    const auto found = document.find("version");
    // The integer test rejects 1.0 and "1" even when version 1 is expected.
    if (found == document.end() || !found->is_number_integer() || found->get<int>() != version) {
        error = "\"version\" must be " + std::to_string(version);
        return false;
    }
    return true;
}

bool JsonFile::ReadColor(const nlohmann::json& value, glm::vec4& out) {
    if (!value.is_array() || value.size() != 4) {
        return false;
    }
    // Filled aside and copied at the end, so a bad fourth number cannot leave `out` half changed.
    glm::vec4 color;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number()) {
            return false;
        }
        color[static_cast<int>(i)] = value[i].get<float>();
    }
    out = color;
    return true;
}

}  // namespace engine
