/*
 * Formats a JSON tree by trying the short form first. Append asks Inline for a value's one-line
 * text and uses it if it fits; otherwise it opens the object or list and calls itself for the
 * children, two spaces deeper. Number supplies the text of numbers for Inline. Everything is
 * appended to one string, and members keep the order in which they were inserted.
 */
#include "PrettyJson.h"

#include <charconv>
#include <cmath>

namespace stagegen {

std::string PrettyJson::Write(const nlohmann::ordered_json& value) {
    std::string out;
    Append(value, 0, out);
    out += "\n";
    return out;
}

void PrettyJson::Append(const nlohmann::ordered_json& value, int indent, std::string& out) {
    const std::string flat = Inline(value);
    // Empty text is the signal for "needs its own lines". The width counts the indentation and the
    // value, not a key written before it.
    if (!flat.empty() && indent + flat.size() <= kLineWidth) {
        out += flat;
        return;
    }
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        out += first ? "" : ",\n";
        first = false;
        out += inner;
        if (object) {
            // Dumping the key as a JSON string adds the quotes and escapes special characters.
            out += nlohmann::ordered_json(it.key()).dump() + ": ";
        }
        Append(*it, indent + 2, out);
    }
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

std::string PrettyJson::Inline(const nlohmann::ordered_json& value) {
    if (value.is_number()) {
        return Number(value);
    }
    if (!value.is_structured()) {
        return value.dump();
    }
    if (value.empty()) {
        return value.is_object() ? "{}" : "[]";
    }
    // A list of objects (children, components) always gets its own lines.
    if (value.is_array() && value.front().is_object()) {
        return "";
    }
    const bool object = value.is_object();
    std::string out = object ? "{" : "[";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string part = Inline(*it);
        // One child that cannot be inlined makes its parent unfit too, so the signal travels up to
        // Append. An empty string is no such case, as its dump still has two quotes.
        if (part.empty()) {
            return "";
        }
        out += first ? "" : ", ";
        first = false;
        if (object) {
            out += nlohmann::ordered_json(it.key()).dump() + ": ";
        }
        out += part;
    }
    return out + (object ? "}" : "]");
}

// The shortest text that reads back as the same number; no "-0".
std::string PrettyJson::Number(const nlohmann::ordered_json& value) {
    if (!value.is_number_float()) {
        return value.dump();
    }
    double number = value.get<double>();
    // Negative zero compares equal to 0.0 and loses its sign here. JSON has no infinity or NaN, so
    // those are written as 0.
    if (number == 0.0 || !std::isfinite(number)) {
        number = 0.0;
    }
    // The shortest form of a double takes at most 24 characters. No terminator is written, so the
    // end pointer sets the length; 5.0 comes out as "5".
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, number);
    return std::string(text, result.ptr);
}

}  // namespace stagegen
