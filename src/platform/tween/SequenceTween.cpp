/*
 * Plays a timeline of tweens and callbacks. While it is built, steps are checked, placed in time
 * order, and the duration grows to cover them. Render then turns progress into a time and moves
 * the playhead there, forwards or backwards, seeking the inner tweens and running the callbacks
 * passed on the way. A callback may kill the sequence or move it again, so a move checks for both
 * after each step and stops if either happened.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"

namespace engine {

namespace {

void ReportRefused(const char* operation, const char* reason) {
    Log::Error(std::string("Sequence::") + operation + ": " + reason + "; step not added");
}

}  // namespace

SequenceTween::SequenceTween() : Tween(0.0f) { SetEase(Ease::Linear); }

bool SequenceTween::Append(const std::shared_ptr<Tween>& tween) { return Add("Append", Duration(), tween); }

bool SequenceTween::Join(const std::shared_ptr<Tween>& tween) { return Add("Join", lastStart_, tween); }

bool SequenceTween::Insert(float atTime, const std::shared_ptr<Tween>& tween) {
    return Add("Insert", std::max(0.0f, atTime), tween);
}

bool SequenceTween::AppendInterval(float seconds) {
    if (!CanAdd("AppendInterval")) {
        return false;
    }
    // A wait adds length but no step. In a 2-second sequence, a wait of 1 sets lastStart_ to 2 and
    // the duration to 3, so a Join begins with the wait and an Append after it.
    lastStart_ = Duration();
    SetDuration(Duration() + std::max(0.0f, seconds));
    return true;
}

bool SequenceTween::AppendCallback(Callback callback) {
    return AddCallback("AppendCallback", Duration(), std::move(callback));
}

bool SequenceTween::InsertCallback(float atTime, Callback callback) {
    return AddCallback("InsertCallback", std::max(0.0f, atTime), std::move(callback));
}

bool SequenceTween::Contains(const Tween& tween) const {
    if (&tween == this) {
        return true;
    }
    // Searches nested sequences to any depth, which lets Add refuse a cycle that goes through
    // several levels.
    return std::any_of(steps_.begin(), steps_.end(), [&tween](const Step& step) {
        const auto* inner = dynamic_cast<const SequenceTween*>(step.tween.get());
        return step.tween.get() == &tween || (inner != nullptr && inner->Contains(tween));
    });
}

bool SequenceTween::CanAdd(const char* operation) const {
    if (started()) {
        ReportRefused(operation, "the sequence has already started");
        return false;
    }
    return true;
}

bool SequenceTween::Add(const char* operation, double start, const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(operation)) {
        return false;
    }
    const char* refusal = nullptr;
    // The checks below come before any change, so a refused tween is left as it was. Contains is
    // true for the sequence itself, so adding a sequence directly to itself is refused too.
    const auto* inner = dynamic_cast<const SequenceTween*>(tween.get());
    if (!tween || !tween->IsActive()) {
        refusal = "the tween is gone (killed or finished)";
    } else if (tween->nested()) {
        refusal = "the tween is already inside a sequence";
    } else if (tween->started()) {
        refusal = "the tween has already started";
    } else if (inner != nullptr && inner->Contains(*this)) {
        refusal = "a sequence cannot contain itself";
    }
    if (refusal != nullptr) {
        ReportRefused(operation, refusal);
        return false;
    }
    // An endless tween has no end for later steps to follow, so its loops are cut to one before
    // FullDuration is read below.
    if (tween->loops() < 0) {
        Log::Warning(std::string("Sequence::") + operation + ": an endless tween plays one loop inside a sequence");
        tween->SetLoops(1, tween->loopType());
    }
    tween->MarkNested();
    Place(Step{start, tween, {}});
    lastStart_ = start;
    // An inserted tween may end before the sequence does: 1 second placed at 2 leaves a 5-second
    // sequence at 5.
    SetDuration(static_cast<float>(std::max<double>(Duration(), start + tween->FullDuration())));
    return true;
}

bool SequenceTween::AddCallback(const char* operation, double at, Callback callback) {
    if (!CanAdd(operation)) {
        return false;
    }
    if (!callback) {
        ReportRefused(operation, "the callback is empty");
        return false;
    }
    Place(Step{at, nullptr, std::move(callback)});
    lastStart_ = at;
    SetDuration(static_cast<float>(std::max<double>(Duration(), at)));
    return true;
}

void SequenceTween::Place(Step step) {
    // Searching for the first later start puts a new step behind those with the same start, which
    // keeps ties in the order added.
    auto after = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                                  [](double start, const Step& s) { return start < s.start; });
    steps_.insert(after, std::move(step));
}

void SequenceTween::Render(double progress, bool runCallbacks) {
    // An easing may overshoot, so the time is held within the sequence.
    const double to = std::clamp(progress * Duration(), 0.0, static_cast<double>(Duration()));
    if (to >= playhead_) {
        MoveForward(to, runCallbacks);
    } else {
        MoveBackward(to, runCallbacks);
    }
}

void SequenceTween::MoveForward(double to, bool runCallbacks) {
    const double from = playhead_;
    // The number identifies this move; if it differs after a step, a callback has started another
    // one.
    const unsigned move = ++moves_;
    for (const Step& step : steps_) {
        if (step.tween) {
            SeekStep(step, to, runCallbacks);
        } else if (runCallbacks && step.start > from && step.start <= to) {
            // The start is excluded and the end included, so a callback at 2 runs in a move from
            // 1.5 to 2 but not again from 2 to 2.5. The playhead is set first so that a move made
            // by the callback begins at its time.
            playhead_ = step.start;
            Run(step.callback);
        }
        // Going on would overwrite the playhead that the newer move has set.
        if (!IsActive() || moves_ != move) {
            return;
        }
    }
    playhead_ = to;
}

void SequenceTween::MoveBackward(double to, bool runCallbacks) {
    const double from = playhead_;
    const unsigned move = ++moves_;
    // Going in reverse undoes later tweens first, so where two drive the same value, the earlier
    // one has the last word.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        if (it->tween) {
            SeekStep(*it, to, runCallbacks);
        } else if (runCallbacks && it->start >= to && it->start < from) {
            // Here the window includes the end and leaves out the start: a callback at 2 runs from
            // 2.5 to 2, not from 2 to 1.5.
            playhead_ = it->start;
            Run(it->callback);
        }
        if (!IsActive() || moves_ != move) {
            return;
        }
    }
    // A quiet rewind to the start lets the callbacks at time 0 run again on the next pass.
    playhead_ = !runCallbacks && to <= 0.0 ? kBeforeStart : to;
}

void SequenceTween::SeekStep(const Step& step, double to, bool runCallbacks) const {
    const double local = to - step.start;
    // A tween not reached yet is left alone, as seeking it would start it and read its start
    // values too early. One that has started is taken back to its beginning.
    if (local < 0.0 && !step.tween->started()) {
        return;
    }
    step.tween->SeekTo(std::clamp(local, 0.0, step.tween->FullDuration()), runCallbacks);
}

void SequenceTween::ShiftForNextLoop() {
    for (const Step& step : steps_) {
        if (step.tween) {
            step.tween->ShiftForNextLoop();
        }
    }
}

void SequenceTween::ResetToOriginal() {
    for (const Step& step : steps_) {
        if (step.tween) {
            step.tween->ResetToOriginal();
        }
    }
}

// Inner tweens are driven by the sequence alone, so they are killed along with it.
void SequenceTween::OnKilled() {
    for (const Step& step : steps_) {
        if (step.tween) {
            step.tween->Kill();
        }
    }
}

}  // namespace engine
