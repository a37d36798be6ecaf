/*
 * Runs named clip states over an object's subtree. Entering a state poses its first frame at once
 * but only marks its enter hooks as due; the next advance runs them before it moves the clock and
 * samples the clip. The first time a clip touches a property, the value is saved, which is what a
 * rebind writes back. The current state is an index into the state list, with -1 for none.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {
void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string next) {
    states_.push_back({std::move(name), std::move(clip), std::move(next), {}});
}

void Animator::AddStateBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (State* s = Find(state)) {
        s->behaviours.push_back(std::move(behaviour));
    } else {
        Log::Warning("Animator on \"" + gameObject().name() + "\": no state \"" + state + "\" to hook");
    }
}

bool Animator::HasState(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&name](const State& s) { return s.name == name; });
}

Animator::State* Animator::Find(const std::string& name) {
    for (State& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

bool Animator::Play(const std::string& state) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state) {
            Enter(static_cast<int>(i));
            return true;
        }
    }
    Log::Warning("Animator on \"" + gameObject().name() + "\": no state \"" + state + "\" to play");
    return false;
}

void Animator::Rebind() {
    for (const Saved& s : saved_) {
        // Paths are resolved again here, so an element that has gone is skipped. The saved list is
        // kept, and later rebinds restore the same values.
        if (GameObject* target = AnimationClip::Target(gameObject(), s.path)) {
            AnimationClip::Write(*target, s.property, s.value);
        }
    }
    current_ = -1;  // a reset leaves no state, so none hears an exit
    if (!states_.empty()) {
        Enter(0);
    }
}

const std::string& Animator::currentState() const {
    // The result is a reference, so the no-state case needs a string that outlives the call.
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

bool Animator::finished() const {
    if (current_ < 0) {
        return false;
    }
    const State& s = states_[static_cast<std::size_t>(current_)];
    return s.clip && !s.clip->loop() && stateTime_ >= s.clip->length();
}

void Animator::Enter(int index) {
    // A state whose enter hooks are still pending was never announced, so it gets no exit either;
    // enters and exits stay paired.
    if (current_ >= 0 && !enterPending_) {
        const State& left = states_[static_cast<std::size_t>(current_)];
        const auto hooks = left.behaviours;  // a hook may change the list
        for (const auto& hook : hooks) {
            hook->OnStateExit(*this, left.name);
        }
    }
    current_ = index;
    stateTime_ = 0.0f;
    enterPending_ = true;
    const State& s = states_[static_cast<std::size_t>(index)];
    if (s.clip) {
        // Must come before the sample, or the saved value would be the clip's own first frame.
        Remember(*s.clip);
        s.clip->Sample(gameObject(), 0.0f);
    }
}

void Animator::Remember(const AnimationClip& clip) {
    for (const AnimationClip::Curve& c : clip.curves()) {
        const bool known = std::any_of(saved_.begin(), saved_.end(), [&c](const Saved& s) {
            // The axis is left out because a saved value holds the whole vector: x and y curves on
            // one position share an entry. The earliest value wins, so later clips can't overwrite
            // it.
            return s.path == c.path && s.property == c.property;
        });
        GameObject* target = known ? nullptr : AnimationClip::Target(gameObject(), c.path);
        if (target) {
            saved_.push_back({c.path, c.property, AnimationClip::Read(*target, c.property)});
        }
    }
}

void Animator::RunEnterHooks() {
    // Cleared before the hooks run, so a hook that switches state sees this one as entered: its
    // exit is sent and the new state's pending flag survives.
    enterPending_ = false;
    const State& s = states_[static_cast<std::size_t>(current_)];
    // The name and the hook list are copied because a hook may add states or hooks, which can move
    // the originals in memory.
    const std::string name = s.name;
    const auto hooks = s.behaviours;
    for (const auto& hook : hooks) {
        hook->OnStateEnter(*this, name);
    }
}

void Animator::Advance(float deltaTime) {
    if (current_ < 0) {
        if (states_.empty()) {
            return;
        }
        Enter(0);
    }
    if (enterPending_) {
        const int entered = current_;
        RunEnterHooks();
        if (current_ != entered || !isActiveAndEnabled()) {
            return;  // a hook switched state or turned the animator off
        }
    }
    const State& s = states_[static_cast<std::size_t>(current_)];
    if (!s.clip) {
        return;
    }
    stateTime_ += deltaTime * speed;
    const float length = s.clip->length();
    // A zero length would make fmod return NaN, so such a loop falls through to the one-shot path.
    // With length 2 and time 5 the loop samples at 1.
    if (s.clip->loop() && length > 0.0f) {
        s.clip->Sample(gameObject(), std::fmod(stateTime_, length));
        return;
    }
    s.clip->Sample(gameObject(), std::min(stateTime_, length));
    // The last frame is written before the switch. Time past the end isn't carried over: at 2.3 of
    // a 2 second clip, the next state still starts at 0.
    if (stateTime_ >= length && !s.next.empty()) {
        Play(s.next);
    }
}

void Animator::OnEnable() {
    // Forgets the state from before the disable, so entering the default sends no exit for it.
    current_ = -1;
    if (!states_.empty()) {
        Enter(0);
    }
}

void Animator::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
