/*
 * Turns a JSON tree into text, breaking lines only where a value outgrows the width. LayOut hands
 * the root to Write, which takes the one-line form from Inline and keeps it if it fits; otherwise
 * it opens the object or array and calls itself for each entry, two blanks deeper.
 */
#include "JsonLayout.h"

#include <cmath>

namespace cargen {
namespace {

// nlohmann's one-line form has no blank after ':' and ','; ours does, like the hand-written files.
std::string Inline(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        std::string text = "{";
        for (auto it = value.begin(); it != value.end(); ++it) {
            text += (it == value.begin() ? "" : ", ") + nlohmann::ordered_json(it.key()).dump() + ": " + Inline(*it);
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            text += (i ? ", " : "") + Inline(value[i]);
        }
        return text + "]";
    }
    if (value.is_number_float()) {
        // A whole number reads as one; every reader of a number takes it either way.
        const double number = value.get<double>();
        // 2.0 comes out as 2, while 0.5 keeps the library's own form. The bound keeps the cast
        // within long long.
        if (number == std::floor(number) && std::abs(number) < 1e9) {
            return std::to_string(static_cast<long long>(number));
        }
    }
    return value.dump();
}

std::string Write(const nlohmann::ordered_json& value, int indent, int used, int width) {
    std::string flat = Inline(value);
    // Scalars and empty containers have nothing to open, so they stay flat even when too long.
    if (static_cast<int>(flat.size()) + used <= width || !(value.is_object() || value.is_array()) || value.empty()) {
        return flat;
    }
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    std::string text = value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        text += first ? "" : ",\n";
        first = false;
        std::string head = pad;
        if (value.is_object()) {
            head += nlohmann::ordered_json(it.key()).dump() + ": ";
        }
        // The child is told what its key already takes: at indent 0, "name": uses 2 + 8 = 10
        // columns, leaving 108 of 118.
        text += head + Write(*it, indent + 2, static_cast<int>(head.size()), width);
    }
    return text + "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (value.is_object() ? "}" : "]");
}

}  // namespace

std::string LayOut(const nlohmann::ordered_json& value, int width) { return Write(value, 0, 0, width) + "\n"; }

}  // namespace cargen
