#pragma once

class Level;

// What the screens read about the level in play, through the scene registry; safe without one.
class UILevel {
public:
    // The level in play, or null.
    static const Level* Current();
    // The zero-based index of the normal level (0 without a level controller).
    static int Index();
    static bool IsSpecial();
    // The level in play has more than one stage.
    static bool HasSeveralStages();
};
