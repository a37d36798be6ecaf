#include "platform/records/JsonText.h"

namespace engine {
namespace {

struct TooDeep {};

}  // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& value, std::string& error) {
    using Event = nlohmann::json::parse_event_t;
    // Depth counts the containers around the one that starts, so the outermost is at depth 0.
    const auto limit = [](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMaxDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        value = nlohmann::json::parse(text.begin(), text.end(), limit);
        return true;
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } catch (const nlohmann::json::exception& e) {  // out_of_range too, for numbers past the double range
        error = e.what();
    }
    value = nullptr;
    return false;
}

}  // namespace engine
