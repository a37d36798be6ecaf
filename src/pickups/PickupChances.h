#pragma once

// How much likelier pickups spawn than the tuning says; the testers' panel turns these, everyone else
// leaves them at 1.
class PickupChances {
public:
    static inline float coinMultiplier = 1.0f;
    static inline float snowmanMultiplier = 1.0f;

    // Back to 1 and 1: the panel that turned them is going away.
    static void Reset();
};
