/*
 * Forwards queries and commands to a tween that may already be gone. Each call locks the weak
 * pointer for its own length, so the tween cannot be destroyed halfway, even if a callback drops
 * it from the manager. Queries lock directly and also work on nested tweens, while commands go
 * through Controllable.
 */
#include "platform/tween/TweenRef.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/tween/Tween.h"

namespace engine {

bool TweenRef::IsActive() const {
    auto tween = tween_.lock();
    return tween && tween->IsActive();
}

bool TweenRef::IsPlaying() const {
    auto tween = tween_.lock();
    return tween && tween->IsPlaying();
}

bool TweenRef::IsComplete() const {
    auto tween = tween_.lock();
    // With auto-kill on, completing also kills, so this turns true for good only on tweens that
    // are kept.
    return tween && tween->IsActive() && tween->IsComplete();
}

float TweenRef::Duration() const {
    auto tween = tween_.lock();
    return tween ? tween->Duration() : 0.0f;
}

// Returns null both for a dead tween, silently, and for a nested one, so callers need a single
// check.
std::shared_ptr<Tween> TweenRef::Controllable(const char* operation) const {
    auto tween = tween_.lock();
    if (tween && tween->nested()) {
        Log::Warning(std::string("Tween::") + operation + ": the tween is inside a sequence, which controls it; ignored");
        return nullptr;
    }
    return tween;
}

void TweenRef::Kill(bool complete) const {
    if (auto tween = Controllable("Kill")) {
        if (complete) {
            tween->Complete();
        }
        tween->Kill();
    }
}

void TweenRef::Complete() const {
    if (auto tween = Controllable("Complete")) {
        tween->Complete();
    }
}

void TweenRef::Restart() const {
    if (auto tween = Controllable("Restart")) {
        tween->Restart();
    }
}

void TweenRef::Pause() const {
    if (auto tween = Controllable("Pause")) {
        tween->Pause();
    }
}

void TweenRef::Play() const {
    if (auto tween = Controllable("Play")) {
        tween->Play();
    }
}

}  // namespace engine
