/*
 * Judges the next challenge by comparing stored progress with the remote settings afresh on every
 * call. The queries only read; Press alone writes, refilling the lives once a lock has run out.
 */
#include "progression/SpecialLevelState.h"

#include <string>

#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/log/Log.h"
#include "util/BMUtils.h"

namespace {

const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace

std::int32_t SpecialLevelState::Goal() { return VessaConfigAccess::GetSpecialLevelGoal(); }

// A counter equal to the goal counts as reached.
bool SpecialLevelState::GoalReached() { return PersistentData::LoadSpecialLevelCounter() >= Goal(); }

// With a stored moment of 1000 and a timer of 600, a clock at 1300 gives 300; at 1600 it gives 0,
// which LockRunOut accepts.
std::int64_t SpecialLevelState::LockSecondsLeft() {
    return PersistentData::LoadSpecialLevelDiestamp() + VessaConfigAccess::GetSpecialLevelDieTimer() -
           BMUtils::GetTimestamp();
}

bool SpecialLevelState::LockRunOut() { return LockSecondsLeft() <= 0; }

bool SpecialLevelState::LivesAvailable() { return PersistentData::LoadSpecialLevelLives() > 0 || LockRunOut(); }

SpecialLevelState::Status SpecialLevelState::Current() {
    if (!GoalReached()) {
        return Status::NotReady;
    }
    return LivesAvailable() ? Status::Ready : Status::Locked;
}

SpecialLevelState::Entry SpecialLevelState::Press() {
    // All three flags are read before the refill, so the log shows lives as false even when this
    // press restores them.
    const bool reached = GoalReached();
    const bool lives = PersistentData::LoadSpecialLevelLives() > 0;
    const bool runOut = LockRunOut();
    Entry entry = Entry::GoalPopup;
    if (reached && lives) {
        entry = Entry::Start;
    } else if (reached && runOut) {
        PersistentData::SaveSpecialLevelLives(VessaConfigAccess::GetSpecialLevelLives());
        entry = Entry::Start;
    } else if (reached) {
        entry = Entry::OutOfLives;
    }
    engine::Log::Message(std::string("[ ") + Flag(reached) + ", " + Flag(lives) + ", " + Flag(runOut) + " ]");
    return entry;
}

// Nothing refills lives here, so zero lives refuse entry even when Current() reports Ready after a
// lock has run out.
bool SpecialLevelState::CanEnterFromWin() { return GoalReached() && PersistentData::LoadSpecialLevelLives() > 0; }
