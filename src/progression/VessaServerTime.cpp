#include "progression/VessaServerTime.h"

#include "persistence/PersistentData.h"
#include "platform/ads/AdService.h"
#include "platform/time/Time.h"

namespace {

std::int64_t ServedTimestamp() { return engine::Ads().Configuration().timestamp; }

}  // namespace

bool VessaServerTime::IsTimeFresh() {
    if (configUpdated) {
        return true;
    }
    auto served = ServedTimestamp();
    // No configuration served yet: nothing is known about now, and the stored time must stay.
    if (served == 0 || served == PersistentData::LoadLastConfigTimestamp()) {
        return false;
    }
    PersistentData::SaveLastConfigTimestamp(served);
    configUpdated = true;
    return true;
}

std::int64_t VessaServerTime::GetLiveServerTime() {
    auto sinceStart = static_cast<std::int64_t>(engine::Time::realtimeSinceStartup());
    return ServedTimestamp() + sinceStart;
}
