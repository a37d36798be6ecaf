#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Parses JSON text that comes from outside the program (files, the remote configuration, stored
// records, driver lines). Nesting is limited: the library's writer and copies recurse per level, so a
// text of a few hundred kilobytes of brackets would otherwise overflow the stack later on.
class JsonText {
public:
    static constexpr int kMaxDepth = 256;

    // False with the reason in `error` on malformed JSON, numbers past the double range and nesting
    // deeper than kMaxDepth.
    static bool Parse(std::string_view text, nlohmann::json& value, std::string& error);
};

}  // namespace engine
