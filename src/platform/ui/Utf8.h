#pragma once
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // Code points of `text`; a malformed or cut-off sequence reads as U+FFFD.
    static std::u32string Decode(std::string_view text);
};

}  // namespace engine
