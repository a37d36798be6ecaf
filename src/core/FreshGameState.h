#pragma once

// What a game scene built by hand (the stage check, the tests' rigs) needs before it starts: the game's
// singletons out of their shutting-down state, every prefab type known, and the device and input as a
// new process has them.
class FreshGameState {
public:
    static void Reset();
};
