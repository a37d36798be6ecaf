#include "platform/records/JsonObjectFile.h"

#include <fstream>
#include <system_error>

namespace engine {

RecordResult<nlohmann::json> JsonObjectFile::Read(const std::filesystem::path& path) {
    using Result = RecordResult<nlohmann::json>;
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
    nlohmann::json value;
    try {
        value = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {  // out_of_range too, for numbers past the double range
        return Result::Failure(std::string("it is not valid JSON: ") + e.what());
    }
    if (!value.is_object()) {
        return Result::Failure(std::string("it holds a JSON ") + value.type_name() + ", not an object");
    }
    return Result::Success(std::move(value), {});
}

}  // namespace engine
