#pragma once

class Stage;

// What the pickups need to know of the game in play, read through the scene registry.
class PickupContext {
public:
    // The zero-based index of the normal level; 0 when no level is in play.
    static int LevelIndex();
    static bool IsSpecialLevel();
    // The stage in play, if any.
    static Stage* CurrentStage();
};
