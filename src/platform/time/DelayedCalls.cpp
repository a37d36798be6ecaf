/*
 * Keeps a list of callbacks with their remaining time and runs those that fall due on each Update.
 * An Update first ages the calls and collects due ids, then looks each id up again before running
 * it, so callbacks may freely schedule or cancel others. Scaled and real-time calls share the list
 * and differ only in the delta they subtract.
 */
#include "platform/time/DelayedCalls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"

namespace engine {

namespace {

// Frame times add up with rounding; a call this close to due counts as due.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

DelayedCalls& Delayed() {
    static DelayedCalls calls;
    return calls;
}

DelayedCalls::CallId DelayedCalls::Schedule(float delaySeconds, Callback callback, bool realTime, const void* target,
                                            int tag) {
    if (!callback) {
        Log::Error("DelayedCalls::Schedule: the callback is empty; nothing scheduled");
        return 0;
    }
    // Negative, infinite and NaN delays become 0, so the call runs at the next Update.
    const double delay = std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0;
    const CallId id = nextId_++;
    calls_.push_back(Call{id, delay, realTime, target, tag, std::move(callback)});
    return id;
}

bool DelayedCalls::Cancel(CallId id) {
    return CancelWhere([id](const Call& call) { return call.id == id; }) > 0;
}

int DelayedCalls::CancelByTarget(const void* target) {
    // Null means no target; without this check it would cancel every call scheduled without one.
    // Tag 0 is treated likewise below.
    if (target == nullptr) {
        return 0;
    }
    return CancelWhere([target](const Call& call) { return call.target == target; });
}

int DelayedCalls::CancelByTag(int tag) {
    if (tag == 0) {
        return 0;
    }
    return CancelWhere([tag](const Call& call) { return call.tag == tag; });
}

int DelayedCalls::CancelWhere(const std::function<bool(const Call&)>& match) {
    return static_cast<int>(std::erase_if(calls_, match));
}

bool DelayedCalls::IsPending(CallId id) const {
    return std::any_of(calls_.begin(), calls_.end(), [id](const Call& call) { return call.id == id; });
}

void DelayedCalls::Update(float scaledDeltaTime, float unscaledDeltaTime) {
    // A nested Update would age the remaining calls twice in one frame.
    if (updating_) {
        Log::Error("DelayedCalls::Update: called from inside a delayed call; ignored");
        return;
    }
    updating_ = true;
    // Calls scheduled from here on wait for the next Update.
    const CallId newest = nextId_ - 1;
    for (CallId id : AdvanceAndCollectDue(newest, scaledDeltaTime, unscaledDeltaTime)) {
        RunIfPending(id);
    }
    updating_ = false;
}

std::vector<DelayedCalls::CallId> DelayedCalls::AdvanceAndCollectDue(CallId newest, float scaledDeltaTime,
                                                                      float unscaledDeltaTime) {
    // Pointers into calls_ hold because nothing is added or removed during this pass; ids are
    // returned since callbacks may change the list.
    std::vector<const Call*> due;
    for (Call& call : calls_) {
        if (call.id > newest) {
            continue;
        }
        // Negative deltas count as zero. After a 0.6 step, calls with 0.5 and 0.2 left stand at
        // -0.1 and -0.4, so the second runs first.
        call.remaining -= std::max(0.0f, call.realTime ? unscaledDeltaTime : scaledDeltaTime);
        if (call.remaining <= kTimeEpsilon) {
            due.push_back(&call);
        }
    }
    // Most overdue first: that call fell due earliest. Ties in the order scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Call* a, const Call* b) { return a->remaining < b->remaining; });
    std::vector<CallId> ids;
    ids.reserve(due.size());
    for (const Call* call : due) {
        ids.push_back(call->id);
    }
    return ids;
}

void DelayedCalls::RunIfPending(CallId id) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [id](const Call& call) { return call.id == id; });
    if (it == calls_.end()) {
        return;  // cancelled by an earlier call
    }
    // Moved out and erased before it runs, since the callback may alter calls_ and invalidate the
    // iterator. By then the call no longer counts as pending.
    Callback callback = std::move(it->callback);
    calls_.erase(it);
    callback();
}

}  // namespace engine
