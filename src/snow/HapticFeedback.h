#pragma once

// The single entry point for vibration pulses: 0 light, 1 medium, 2 strong.
class HapticFeedback {
public:
    // Does nothing while the player has switched vibration off.
    static void Emit(int strength);
};
