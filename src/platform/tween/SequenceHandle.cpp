/*
 * Passes building calls on to a sequence it does not own. Each public method wraps its step in a
 * lambda for Build, which runs it if the sequence still exists and is active, and otherwise logs
 * the operation's name. The handle is returned either way, so a chain of calls carries on past a
 * step that was not added.
 */
#include "platform/tween/SequenceHandle.h"

#include <string>

#include "platform/log/Log.h"

namespace engine {

template <typename Change>
SequenceHandle& SequenceHandle::Build(const char* operation, Change&& change) {
    // Holding the locked pointer keeps the sequence alive while change runs.
    auto sequence = sequence_.lock();
    if (sequence && sequence->IsActive()) {
        change(*sequence);
    } else {
        Log::Error(std::string("Sequence::") + operation + ": the sequence is gone; step not added");
    }
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenRef& tween) {
    // The locked tween is not checked here, since SequenceTween refuses a null one and logs why.
    return Build("Append", [&](SequenceTween& s) { s.Append(tween.Lock()); });
}

SequenceHandle& SequenceHandle::Join(const TweenRef& tween) {
    return Build("Join", [&](SequenceTween& s) { s.Join(tween.Lock()); });
}

SequenceHandle& SequenceHandle::Insert(float atTime, const TweenRef& tween) {
    return Build("Insert", [&](SequenceTween& s) { s.Insert(atTime, tween.Lock()); });
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    return Build("AppendInterval", [&](SequenceTween& s) { s.AppendInterval(seconds); });
}

SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
    return Build("AppendCallback", [&](SequenceTween& s) { s.AppendCallback(std::move(callback)); });
}

SequenceHandle& SequenceHandle::InsertCallback(float atTime, Tween::Callback callback) {
    return Build("InsertCallback", [&](SequenceTween& s) { s.InsertCallback(atTime, std::move(callback)); });
}

}  // namespace engine
