/*
 * Reads a whole file and parses it into a JSON object, passing ordered checks that each end the
 * read with their own message, so the first obstacle met is the one reported.
 */
#include "platform/records/JsonObjectFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/records/JsonText.h"

namespace engine {

RecordResult<nlohmann::json> JsonObjectFile::Read(const std::filesystem::path& path) {
    using Result = RecordResult<nlohmann::json>;
    // Given an error code, these queries return false instead of throwing, so a path whose status
    // cannot be found out counts as missing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return Result::Failure("the file does not exist");
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        return Result::Failure("it is not a regular file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Result::Failure("the file cannot be read");
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json value;
    std::string error;
    if (!JsonText::Parse(text, value, error)) {
        return Result::Failure("it is not valid JSON: " + error);
    }
    if (!value.is_object()) {
        return Result::Failure(std::string("it holds a JSON ") + value.type_name() + ", not an object");
    }
    return Result::Success(std::move(value), {});
}

}  // namespace engine
