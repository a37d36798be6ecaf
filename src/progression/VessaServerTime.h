#pragma once
#include <cstdint>

// Whether this run's server time can be trusted, and the server time now. The time comes with the
// remote configuration; a configuration carrying the same time as one seen in an earlier run (a
// cached copy) says nothing about now.
class VessaServerTime {
public:
    // True once this run has seen a configuration time that differs from the stored one.
    static inline bool configUpdated = false;

    static bool IsTimeFresh();
    // Seconds since 1970-01-01 UTC: the configuration's time plus the whole seconds since start-up.
    static std::int64_t GetLiveServerTime();
};
