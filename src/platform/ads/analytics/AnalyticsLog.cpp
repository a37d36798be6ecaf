/*
 * Turns each reported event into a JSON object, writes it to the file and then keeps it in a
 * bounded list. The first failure to open or write ends file output for the run, while the list
 * and the count carry on.
 */
#include "platform/ads/analytics/AnalyticsLog.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace engine {

AnalyticsLog::AnalyticsLog(std::filesystem::path path) : path_(std::move(path)) {}

void AnalyticsLog::Append(std::string_view kind, std::string_view name, const nlohmann::json& parameters) {
    nlohmann::json event = {
        {"kind", kind},
        {"parameters", parameters.is_null() ? nlohmann::json::object() : parameters},
        {"timestamp", Clock::DeviceNow()},
    };
    if (!name.empty()) {
        event["name"] = name;
    }
    Write(event);
    events_.push_back(std::move(event));
    // The 201st event pushes out the first; count_ still goes up to 201.
    if (events_.size() > kKeptEvents) {
        events_.pop_front();
    }
    ++count_;
}

void AnalyticsLog::Write(const nlohmann::json& event) {
    if (writeFailed_) {
        return;
    }
    if (!file_.is_open()) {
        // Opened on the first event, in append mode, so lines from earlier runs are kept.
        file_.open(path_, std::ios::app);
        if (!file_.is_open()) {
            GiveUpWriting("it cannot be opened for appending");
            return;
        }
    }
    // Flushed per line so a crash loses no event that was reported; bad UTF-8 in a name must not throw.
    file_ << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (!file_) {
        GiveUpWriting("writing to it failed");
    }
}

void AnalyticsLog::GiveUpWriting(std::string_view why) {
    writeFailed_ = true;
    file_.close();
    Log::Warning("analytics file " + path_.string() + ": " + std::string(why) +
                 "; events of this run are kept in memory only");
}

}  // namespace engine
