#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The outcome of reading a JSON record: the record, or an error message saying why the text was refused.
template <typename T>
class RecordResult {
public:
    static RecordResult Success(T record, std::vector<std::string> mistypedFields) {
        RecordResult result;
        result.record_ = std::move(record);
        result.mistypedFields_ = std::move(mistypedFields);
        return result;
    }

    static RecordResult Failure(std::string error) {
        RecordResult result;
        result.ok_ = false;
        result.error_ = std::move(error);
        return result;
    }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

    // The record read, or the record's empty values when reading failed.
    const T& Value() const& { return record_; }
    T Value() && { return std::move(record_); }

    // Empty when the read succeeded.
    const std::string& Error() const { return error_; }

    // Fields that were present with the wrong JSON type and kept their empty value,
    // as paths such as "premades[1].stageIds[0]".
    const std::vector<std::string>& MistypedFields() const { return mistypedFields_; }

private:
    RecordResult() = default;

    bool ok_ = true;
    T record_{};
    std::string error_;
    std::vector<std::string> mistypedFields_;
};

}  // namespace engine
