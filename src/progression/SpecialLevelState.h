#pragma once
#include <cstdint>

// Where the next challenge stands, read from the stored counter, lives and out-of-lives moment against
// the remote goal, lives and lock time; the device clock decides the lock.
class SpecialLevelState {
public:
    enum class Status { NotReady, Ready, Locked };
    // What pressing the challenge button leads to.
    enum class Entry { GoalPopup, OutOfLives, Start };

    static std::int32_t Goal();
    static bool GoalReached();
    // Never having run out of lives counts as a lock long over.
    static bool LockRunOut();
    // Seconds until the lock runs out; zero or less once it has.
    static std::int64_t LockSecondsLeft();
    // Lives are left, or will be refilled on the next press because the lock has run out.
    static bool LivesAvailable();
    static Status Current();

    // The challenge button's press: a lock that has run out gives the full lives back first. Logs the
    // three flags it decided on.
    static Entry Press();
    // The win screen starts the challenge only when it is ready and lives are left.
    static bool CanEnterFromWin();
};
