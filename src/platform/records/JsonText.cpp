#include "platform/records/JsonText.h"

namespace engine {
namespace {

// Whether some container of `text` opens inside kMaxDepth others. Brackets inside strings do not count;
// for valid JSON the scan follows the strings exactly. One pass over the bytes is far cheaper than the
// parser's per-value callback.
bool NestedTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character, a quote included
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& value, std::string& error) {
    if (NestedTooDeep(text, kMaxDepth)) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        value = nullptr;
        return false;
    }
    try {
        value = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {  // out_of_range too, for numbers past the double range
        error = e.what();
    }
    value = nullptr;
    return false;
}

}  // namespace engine
