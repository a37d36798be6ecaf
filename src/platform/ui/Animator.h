#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/StateMachineBehaviour.h"

namespace engine {

// Plays clips on its object's subtree through named states. The first state added is the default: the
// animator enters it whenever it is enabled and on Rebind. A state's clip plays once (or loops); when a
// one-shot clip ends the animator moves to the state's `next`, or holds the last frame. Hooks registered
// on a state get OnStateEnter at the animator update after the state was entered, and OnStateExit when it
// is left.
class Animator : public Behaviour<Animator> {
public:
    float speed = 1.0f;
    bool unscaledTime = false;  // run in real time, unaffected by the game's time scale

    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string next = {});
    void AddStateBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> behaviour);
    bool HasState(const std::string& name) const;

    // Switches to the state at once (from its start); false with a logged warning when it does not exist.
    bool Play(const std::string& state);
    // Puts back the values the clips changed, as they were before the first clip played, and enters the
    // default state.
    void Rebind();

    const std::string& currentState() const;
    // Seconds into the current state's clip.
    float stateTime() const { return stateTime_; }
    // The current state's one-shot clip has played to its end.
    bool finished() const;

    // Advances by `deltaTime` seconds: samples the clip and runs due hooks and state switches.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::string next;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    };
    struct Saved {
        std::string path;
        AnimatedProperty property;
        glm::vec3 value;
    };

    State* Find(const std::string& name);
    void Enter(int index);
    void Remember(const AnimationClip& clip);
    void RunEnterHooks();

    std::vector<State> states_;
    std::vector<Saved> saved_;
    int current_ = -1;
    int previous_ = -1;
    float stateTime_ = 0.0f;
    bool enterPending_ = false;
};

}  // namespace engine
