#pragma once

class Level;
class LevelController;

// What the screens read about the level in play, from the level controller they were handed; safe
// without one.
class UILevel {
public:
    explicit UILevel(const LevelController* controller = nullptr) : controller_(controller) {}

    // The level in play, or null.
    const Level* Current() const;
    // The zero-based index of the normal level (0 without a level controller).
    int Index() const;
    bool IsSpecial() const;
    // The level in play has more than one stage.
    bool HasSeveralStages() const;

private:
    const LevelController* controller_;
};
