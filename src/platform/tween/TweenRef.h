#pragma once
#include <memory>

namespace engine {

class Tween;

// A weak reference to a tween: it stays safe to hold and call after the tween has died, when every
// query answers false and every command does nothing. Commands on a tween inside a sequence are
// refused with a warning; the sequence controls it.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Alive and not killed (a finished tween with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, without delay; 0 once the tween is gone.
    float Duration() const;

    // Stops the tween; its completion does not run unless `complete` is set. OnKill runs.
    void Kill(bool complete = false) const;
    // Jumps to the end state and runs the completion (and, with auto-kill, the kill).
    void Complete() const;
    void Restart() const;
    void Pause() const;
    void Play() const;

    std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

private:
    std::shared_ptr<Tween> Controllable(const char* operation) const;

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
