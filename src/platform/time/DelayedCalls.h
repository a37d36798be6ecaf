#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// One-shot calls after a delay, in game time (scaled, stops while the game is paused) or real time.
// The main loop runs Update once a frame, in the same phase as the tweens. A call scheduled during an
// Update, with any delay, runs at a later Update; a delay of 0 means the next Update. Due calls run in
// the order they fall due, ties in the order scheduled. Callbacks may schedule or cancel calls freely;
// a call cancelled before its turn does not run.
class DelayedCalls {
public:
    using CallId = std::uint64_t;  // never 0
    using Callback = std::function<void()>;

    // Returns 0, with a logged error, for an empty callback. `tag` 0 and `target` nullptr mean none.
    CallId Schedule(float delaySeconds, Callback callback, bool realTime = false, const void* target = nullptr,
                    int tag = 0);
    // False when the call already ran, was cancelled or never existed.
    bool Cancel(CallId id);
    // Each returns how many calls were cancelled; no tag or no target cancels nothing.
    int CancelByTarget(const void* target);
    int CancelByTag(int tag);
    void CancelAll() { calls_.clear(); }
    bool IsPending(CallId id) const;
    int PendingCount() const { return static_cast<int>(calls_.size()); }

    void Update(float scaledDeltaTime, float unscaledDeltaTime);

private:
    struct Call {
        CallId id = 0;
        double remaining = 0.0;
        bool realTime = false;
        const void* target = nullptr;
        int tag = 0;
        Callback callback;
    };

    std::vector<CallId> AdvanceAndCollectDue(CallId newest, float scaledDeltaTime, float unscaledDeltaTime);
    void RunIfPending(CallId id);
    int CancelWhere(const std::function<bool(const Call&)>& match);

    std::vector<Call> calls_;
    CallId nextId_ = 1;
    bool updating_ = false;
};

// The game's delayed calls.
DelayedCalls& Delayed();

}  // namespace engine
