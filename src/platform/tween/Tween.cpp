/*
 * Turns elapsed time into loops, eased progress and callbacks. Advance and Complete both move
 * through SeekTo, which begins the tween once its delay has passed and then goes Forward or
 * Backward; both show the value through RenderLoop and the subclass's Render. Callbacks may kill,
 * complete or restart the tween at almost any point, so the state flags are set before they run
 * and read again after.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"

namespace engine {

namespace {

// Frame times add up with rounding; a loop counts as finished this close to its end.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

void Tween::SetDelay(float seconds) { delay_ = std::max(0.0f, seconds); }

void Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 and 0 becomes 1, so the other methods meet only -1 or a
    // positive count.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    playLoops_ = loops_;
    loopType_ = type;
}

void Tween::SetRelative(bool) { Log::Warning("Tween::SetRelative: only value tweens move by an amount; ignored"); }

double Tween::PlayLength() const {
    return Endless() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * playLoops_;
}

double Tween::FullDuration() const { return delay_ + PlayLength(); }

void Tween::Advance(double deltaTime) {
    if (killed_ || paused_ || complete_ || nested()) {
        return;
    }
    // A negative step counts as zero, so a frame can never rewind the tween.
    SeekTo(elapsed_ + std::max(0.0, deltaTime), true);
}

void Tween::SeekTo(double elapsed, bool runCallbacks) {
    const double previous = elapsed_;
    elapsed_ = std::max(0.0, elapsed);
    if (!started_) {
        if (elapsed_ + kTimeEpsilon < delay_) {
            return;
        }
        Begin();
        if (killed_) {
            return;
        }
    }
    const double play = std::clamp(elapsed_ - delay_, 0.0, PlayLength());
    // An unchanged time goes forward too, so a zero step still renders and runs OnUpdate.
    if (elapsed_ >= previous) {
        Forward(play);
    } else {
        Backward(play, runCallbacks);
    }
}

void Tween::Begin() {
    // Set before the hooks, so a seek made from OnStart does not begin the tween again.
    started_ = true;
    Startup();
    Run(onStart_);
}

int Tween::LoopsReached(double play) const {
    if (duration_ <= 0.0f) {
        // Nothing to wait for: a finite tween ends at once, an endless one finishes a loop per step.
        return Endless() ? completedLoops_ + 1 : playLoops_;
    }
    // With a duration of 0.5, play 1.2 gives 2 loops, and 0.9999999 also gives 2 thanks to the
    // epsilon.
    const double reached = std::floor((play + kTimeEpsilon) / duration_);
    // Keeps the cast to int in range for endless tweens.
    const double limit = Endless() ? std::numeric_limits<int>::max() : playLoops_;
    return static_cast<int>(std::min(reached, limit));
}

void Tween::Forward(double play) {
    if (complete_) {
        return;
    }
    const int reached = LoopsReached(play);
    while (completedLoops_ < reached) {
        // Each loop crossed is shown at its end, so a long step skips no loop's final value or
        // incremental shift.
        RenderLoop(completedLoops_, duration_, true);
        // A callback inside may have killed or completed this tween meanwhile.
        if (killed_ || complete_) {
            return;
        }
        ++completedLoops_;
        if (!Endless() && completedLoops_ >= playLoops_) {
            Finish();
            return;
        }
        StartNextLoop();
    }
    RenderLoop(completedLoops_, play - static_cast<double>(completedLoops_) * duration_, true);
    if (!killed_ && !complete_) {
        Run(onUpdate_);
    }
}

// With a duration of 0.5, play 1.0 gives loop 1 at position 0.5, the end of the second loop; play
// 0 gives -1, raised to loop 0.
void Tween::Backward(double play, bool runCallbacks) {
    complete_ = false;
    int loop = 0;
    if (duration_ > 0.0f) {
        // A loop boundary counts as the end of the earlier loop.
        loop = std::max(0, static_cast<int>(std::ceil(play / duration_)) - 1);
    }
    completedLoops_ = loop;
    RenderLoop(loop, play - static_cast<double>(loop) * duration_, runCallbacks);
    if (runCallbacks && !killed_) {
        Run(onUpdate_);
    }
}

void Tween::RenderLoop(int loop, double position, bool runCallbacks) {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    double progress = backwards ? 0.0 : 1.0;
    if (duration_ > 0.0f) {
        const double clamped = std::clamp(position, 0.0, static_cast<double>(duration_));
        // Odd yoyo loops mirror time before easing, so the curve is retraced: with a duration of
        // 2, position 0.5 is eased as 1.5.
        const double animationTime = backwards ? duration_ - clamped : clamped;
        progress = ease_.Evaluate(animationTime / duration_, duration_);
    }
    Render(progress, runCallbacks);
}

void Tween::StartNextLoop() {
    if (loopType_ == LoopType::Incremental) {
        ShiftForNextLoop();
    }
    if (loopType_ != LoopType::Yoyo) {
        OnLoopRestart();
    }
}

void Tween::Finish() {
    // Set first, so Advance or Complete called from the callbacks does nothing.
    complete_ = true;
    Run(onUpdate_);
    if (killed_) {
        return;
    }
    Run(onComplete_);
    // The completion may have restarted or killed the tween itself.
    if (complete_ && !killed_ && autoKill_ && !nested()) {
        Kill();
    }
}

void Tween::Kill() {
    if (killed_) {
        return;
    }
    // Set before the hooks, so a Kill from inside them returns at once and OnKill runs only once.
    killed_ = true;
    OnKilled();
    Run(onKill_);
}

void Tween::Complete() {
    if (killed_ || complete_) {
        return;
    }
    if (Endless()) {
        // Makes the length finite: with 3 loops done, the tween ends after the fourth. Restart
        // puts the endless count back.
        playLoops_ = completedLoops_ + 1;
    }
    SeekTo(delay_ + PlayLength(), true);
}

void Tween::Restart() {
    if (killed_) {
        return;
    }
    playLoops_ = loops_;
    if (started_) {
        // The shifts must go before the rewind renders, or it would show the start of a shifted
        // loop. started_ stays set, so OnStart does not run again.
        ResetToOriginal();
        Backward(0.0, false);
    }
    elapsed_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    paused_ = false;
}

void Tween::Run(const Callback& callback) const {
    if (callback) {
        // A copy, so the callback may replace itself on this tween while it runs.
        Callback copy = callback;
        copy();
    }
}

}  // namespace engine
