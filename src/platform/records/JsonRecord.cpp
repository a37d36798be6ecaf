/*
 * Holds the untemplated half of the record reader and writer. The header's templates walk a record
 * and call a ReadScalar overload for each plain value; false means the JSON type does not fit,
 * leaves the output untouched and makes the caller list the field's path. A number out of range is
 * clamped and still counts as read.
 */
#include "platform/records/JsonRecord.h"

#include "platform/records/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

template <typename To, typename From>
To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    // Against an unsigned source a negative minimum would convert to a huge value, so 5 would test
    // as below it and come out as the minimum.
    if constexpr (std::is_signed_v<From>) {
        if (value < Limits::min()) {
            return Limits::min();
        }
    }
    if (value > static_cast<From>(Limits::max())) {
        return Limits::max();
    }
    return static_cast<To>(value);
}

template <typename To>
bool ReadInteger(const nlohmann::json& value, To& out) {
    // Unsigned goes first because is_number_integer holds for it too, and 2^63 or more would turn
    // negative as int64_t. A value such as 3.0 matches neither test and is refused.
    if (value.is_number_unsigned()) {
        out = Saturate<To>(value.get<std::uint64_t>());
        return true;
    }
    if (value.is_number_integer()) {
        out = Saturate<To>(value.get<std::int64_t>());
        return true;
    }
    return false;
}

}  // namespace

std::string JsonRecord::FieldPath::ToString() const {
    std::string text = parent ? parent->ToString() : std::string();
    // An array item has an index and no name, so it joins its parent's text without a dot.
    if (index != kNoIndex) {
        return text + "[" + std::to_string(index) + "]";
    }
    if (!text.empty()) {
        text += '.';
    }
    return text.append(name);
}

bool JsonRecord::Parse(std::string_view text, nlohmann::json& value, std::string& error) {
    return JsonText::Parse(text, value, error);
}

std::string JsonRecord::NotAnObject(const nlohmann::json& value) {
    return std::string("expected a JSON object, found ") + value.type_name();
}

double JsonRecord::ShortestDouble(float value) {
    char buffer[32];
#ifdef __EMSCRIPTEN__
    // The web's C++ library has no floating-point to_chars: the fewest significant digits that read back
    // as the same float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) {
            break;
        }
    }
    return std::isfinite(value) ? std::strtod(buffer, nullptr) : value;
#else
    // Without a format, to_chars writes the shortest text that reads back as the same float: 0.1f
    // gives 0.1, which is then parsed as a double.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
#endif
}

// Out-of-range integers saturate rather than wrap; range checks belong to the reader of the value.
bool JsonRecord::ReadScalar(const nlohmann::json& value, std::int32_t& out) { return ReadInteger(value, out); }

bool JsonRecord::ReadScalar(const nlohmann::json& value, std::int64_t& out) { return ReadInteger(value, out); }

bool JsonRecord::ReadScalar(const nlohmann::json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    constexpr double kMax = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so 1e300 becomes the largest float
    // first.
    out = static_cast<float>(std::clamp(value.get<double>(), -kMax, kMax));
    return true;
}

bool JsonRecord::ReadScalar(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool JsonRecord::ReadScalar(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

}  // namespace engine
