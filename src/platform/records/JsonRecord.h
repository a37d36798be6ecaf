#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/records/RecordField.h"
#include "platform/records/RecordResult.h"

namespace engine {

// A record type: a struct with a static Fields() listing its fields (see RecordField.h).
// Field types: std::int32_t, std::int64_t, float, bool, std::string, nested records, and std::vector of any of these.
template <typename T>
concept JsonRecordType = requires { T::Fields(); };

// Writes records as JSON objects with their fields in declaration order, and reads them back
// tolerantly: a missing field or one of the wrong JSON type keeps its empty value.
class JsonRecord {
public:
    template <JsonRecordType T>
    static nlohmann::ordered_json ToJson(const T& record) {
        return WriteValue(record);
    }

    // Compact JSON text.
    template <JsonRecordType T>
    static std::string Write(const T& record) {
        return ToJson(record).dump();
    }

    // Fails on malformed JSON and on JSON that is not an object.
    template <JsonRecordType T>
    static RecordResult<T> Read(std::string_view text) {
        nlohmann::json value;
        std::string error;
        if (!Parse(text, value, error)) {
            return RecordResult<T>::Failure(std::move(error));
        }
        return FromJson<T>(value);
    }

    // Reads an already parsed value; starts from a default-constructed T, so fields that are
    // absent keep whatever the constructor set.
    template <JsonRecordType T>
    static RecordResult<T> FromJson(const nlohmann::json& value) {
        if (!value.is_object()) {
            return RecordResult<T>::Failure(NotAnObject(value));
        }
        T record{};
        std::vector<std::string> mistyped;
        ReadFields(value, record, nullptr, mistyped);
        return RecordResult<T>::Success(std::move(record), std::move(mistyped));
    }

private:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    // Where a value sits inside the record, built on the stack and turned into text only when reported.
    struct FieldPath {
        const FieldPath* parent;
        std::string_view name;
        std::size_t index;
        std::string ToString() const;
    };

    static bool Parse(std::string_view text, nlohmann::json& value, std::string& error);
    static std::string NotAnObject(const nlohmann::json& value);

    static nlohmann::ordered_json WriteValue(std::int32_t value) { return value; }
    static nlohmann::ordered_json WriteValue(std::int64_t value) { return value; }
    static nlohmann::ordered_json WriteValue(float value) { return ShortestDouble(value); }
    static nlohmann::ordered_json WriteValue(bool value) { return value; }
    static nlohmann::ordered_json WriteValue(const std::string& value) { return value; }

    template <typename E>
    static nlohmann::ordered_json WriteValue(const std::vector<E>& items) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : items) {
            array.push_back(WriteValue(static_cast<const E&>(item)));
        }
        return array;
    }

    template <JsonRecordType T>
    static nlohmann::ordered_json WriteValue(const T& record) {
        auto object = nlohmann::ordered_json::object();
        std::apply([&](const auto&... field) { ((object[std::string(field.name)] = WriteValue(record.*field.member)), ...); },
                   T::Fields());
        return object;
    }

    // A float written through double would show its binary noise (0.1f as 0.10000000149011612);
    // this gives the double closest to the float's shortest decimal form instead.
    static double ShortestDouble(float value);

    static bool ReadScalar(const nlohmann::json& value, std::int32_t& out);
    static bool ReadScalar(const nlohmann::json& value, std::int64_t& out);
    static bool ReadScalar(const nlohmann::json& value, float& out);
    static bool ReadScalar(const nlohmann::json& value, bool& out);
    static bool ReadScalar(const nlohmann::json& value, std::string& out);

    template <typename V>
    static void ReadValue(const nlohmann::json& value, V& out, const FieldPath& path, std::vector<std::string>& mistyped) {
        if (!ReadScalar(value, out)) {
            mistyped.push_back(path.ToString());
        }
    }

    // Items of the wrong type read as their empty value so the others keep their positions.
    template <typename E>
    static void ReadValue(const nlohmann::json& value, std::vector<E>& out, const FieldPath& path,
                          std::vector<std::string>& mistyped) {
        if (!value.is_array()) {
            mistyped.push_back(path.ToString());
            return;
        }
        std::vector<E> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            E item{};
            ReadValue(value[i], item, FieldPath{&path, {}, i}, mistyped);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    template <JsonRecordType T>
    static void ReadValue(const nlohmann::json& value, T& out, const FieldPath& path, std::vector<std::string>& mistyped) {
        if (!value.is_object()) {
            mistyped.push_back(path.ToString());
            return;
        }
        ReadFields(value, out, &path, mistyped);
    }

    template <JsonRecordType T>
    static void ReadFields(const nlohmann::json& object, T& record, const FieldPath* parent,
                           std::vector<std::string>& mistyped) {
        std::apply(
            [&](const auto&... field) {
                (ReadField(object, record.*field.member, FieldPath{parent, field.name, kNoIndex}, mistyped), ...);
            },
            T::Fields());
    }

    template <typename V>
    static void ReadField(const nlohmann::json& object, V& out, const FieldPath& path, std::vector<std::string>& mistyped) {
        auto found = object.find(path.name);
        if (found != object.end()) {
            ReadValue(*found, out, path, mistyped);
        }
    }
};

}  // namespace engine
