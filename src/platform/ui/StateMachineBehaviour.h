#pragma once
#include <string>

namespace engine {

class Animator;

// A hook on an animator state. One instance may serve several animators (copies share it), so keep
// per-animator data on the animator's object.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    // The animator entered the state this hook is registered on (at the animator update after the switch).
    virtual void OnStateEnter(Animator& animator, const std::string& state) {}
    virtual void OnStateExit(Animator& animator, const std::string& state) {}
};

}  // namespace engine
