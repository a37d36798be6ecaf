/*
 * Keeps the most recent sounds and effects as JSON entries next to running totals. Both recorders
 * add through `Keep`, which trims the list, and `StateJson` reports lists and totals together.
 */
#include "vehicle/FeedbackLog.h"

#include <deque>

#include "platform/time/Time.h"

namespace {

struct Entries {
    std::deque<nlohmann::json> sounds;
    std::deque<nlohmann::json> effects;
    // The totals are not trimmed with the lists: after 70 sounds the list holds the last 64 and
    // this reads 70.
    std::int64_t soundCount = 0;
    std::int64_t effectCount = 0;
};

Entries& Log() {
    static Entries entries;
    return entries;
}

void Keep(std::deque<nlohmann::json>& list, nlohmann::json entry) {
    list.push_back(std::move(entry));
    if (list.size() > FeedbackLog::kKept) {
        list.pop_front();
    }
}

}  // namespace

void FeedbackLog::Sound(const std::string& role, int clipIndex) {
    Keep(Log().sounds, {{"name", role}, {"clip", clipIndex}, {"time", engine::Time::time()}});
    ++Log().soundCount;
}

void FeedbackLog::Effect(const std::string& name, const glm::vec3& position) {
    Keep(Log().effects, {{"name", name}, {"position", {position.x, position.y, position.z}}, {"time", engine::Time::time()}});
    ++Log().effectCount;
}

nlohmann::json FeedbackLog::StateJson() {
    return {{"sounds", Log().sounds},
            {"soundCount", Log().soundCount},
            {"effects", Log().effects},
            {"effectCount", Log().effectCount}};
}

// Assigning a fresh value resets the totals along with the lists.
void FeedbackLog::Clear() { Log() = Entries{}; }
