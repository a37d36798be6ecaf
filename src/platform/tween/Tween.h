#pragma once
#include <functional>

#include "platform/tween/EaseSpec.h"
#include "platform/tween/LoopType.h"

namespace engine {

// One running value animation (or a sequence of them). Game code holds TweenHandles, never this.
//
// Time model: a tween waits `delay`, then plays `loops` loops (-1: endless) of `duration` seconds.
// Values are captured when the delay has passed (Startup), so a tween "to" or "by" starts from
// wherever the value is at that moment. Callbacks: OnStart once, at that moment; OnUpdate after each
// change of the value; OnComplete when the last loop ends; OnKill whenever the tween dies — killed,
// or removed after completing. A killed tween runs no completion action.
class Tween {
public:
    using Callback = std::function<void()>;

    explicit Tween(float duration);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetEase(EaseSpec ease) { ease_ = std::move(ease); }
    // Only value tweens can move "by" an amount; others warn.
    virtual void SetRelative(bool relative);
    void SetTag(int tag) { tag_ = tag; }
    void SetTarget(const void* target) { target_ = target; }
    void SetRealTime(bool realTime) { realTime_ = realTime; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void OnStart(Callback callback) { onStart_ = std::move(callback); }
    void OnUpdate(Callback callback) { onUpdate_ = std::move(callback); }
    void OnComplete(Callback callback) { onComplete_ = std::move(callback); }
    void OnKill(Callback callback) { onKill_ = std::move(callback); }

    int tag() const { return tag_; }
    const void* target() const { return target_; }
    bool realTime() const { return realTime_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool started() const { return started_; }
    bool nested() const { return nested_; }
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // One loop, without the delay.
    float Duration() const { return duration_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;

    // The manager's per-frame step.
    void Advance(double deltaTime);
    void Kill();
    // Jumps to the end and runs the completion; an endless tween ends with its current loop.
    void Complete();
    // Back to the start values (before the delay) and playing again; loop changes are undone.
    void Restart();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // For sequences: this tween is now inside one, which drives its time from then on.
    void MarkNested() { nested_ = true; }
    // Moves to `elapsed` seconds after the tween began (delay included), forwards or backwards.
    // Backward moves run no start or completion; `runCallbacks` = false also keeps OnUpdate and
    // sequence callbacks quiet (a rewind).
    void SeekTo(double elapsed, bool runCallbacks);

protected:
    // Called once when the delay has passed: capture start values.
    virtual void Startup() {}
    // Shows the animation at eased `progress` (0 start, 1 end; beyond for overshooting eases).
    virtual void Render(double progress, bool runCallbacks) = 0;
    // Incremental loops: the next loop continues from this one's end.
    virtual void ShiftForNextLoop() {}
    // Restart: forget the shifts of incremental loops.
    virtual void ResetToOriginal() {}
    // A restarting loop begins again at its start.
    virtual void OnLoopRestart() {}
    virtual void OnKilled() {}
    void SetDuration(float duration) { duration_ = duration; }
    void Run(const Callback& callback) const;

private:
    friend class SequenceTween;  // drives the hooks of the tweens inside it

    double PlayLength() const;
    bool Endless() const { return playLoops_ < 0; }
    int LoopsReached(double play) const;
    void Begin();
    void Forward(double play);
    void Backward(double play, bool runCallbacks);
    void RenderLoop(int loop, double position, bool runCallbacks);
    void StartNextLoop();
    void Finish();

    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    int playLoops_ = 1;  // loops_, or fewer once an endless tween was told to complete
    LoopType loopType_ = LoopType::Restart;
    EaseSpec ease_;
    int tag_ = 0;
    const void* target_ = nullptr;
    bool realTime_ = false;
    bool autoKill_ = true;
    Callback onStart_;
    Callback onUpdate_;
    Callback onComplete_;
    Callback onKill_;

    bool nested_ = false;
    double elapsed_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
};

}  // namespace engine
