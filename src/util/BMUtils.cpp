/*
 * Turns a draw into an index by walking the running sum of the chances, and reads the device
 * clock.
 */
#include "util/BMUtils.h"

#include "platform/time/Clock.h"

std::size_t BMUtils::WeightedIndex(std::size_t count, const std::vector<float>& chances, float r) {
    if (chances.size() != count) {
        return 0;
    }
    float sum = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        sum += chances[i];
        // With chances 0.2, 0.5, 0.3 and a draw of 0.6, the sums run 0.2, 0.7 and index 1 is
        // returned.
        if (r <= sum) {
            return i;
        }
    }
    return 0;
}

std::int64_t BMUtils::GetTimestamp() { return engine::Clock::DeviceNow(); }
