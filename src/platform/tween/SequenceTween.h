#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks. Steps are placed when added: set a tween's duration, delay and
// loops before adding it. A tween inside a sequence is driven only by it (the manager, tags and
// targets no longer see it); it starts, reading its start values, when the sequence reaches it.
// Callbacks run whenever play passes their time, also backwards in a yoyo loop; rewinds are quiet.
class SequenceTween final : public Tween {
public:
    SequenceTween();

    // Each returns false, with a logged error, when the step cannot be added.
    bool Append(const std::shared_ptr<Tween>& tween);
    // Starts together with the step added last.
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(float atTime, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(float seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(float atTime, Callback callback);

    // True when `tween` is this sequence or somewhere inside it.
    bool Contains(const Tween& tween) const;

private:
    struct Step {
        double start = 0.0;
        std::shared_ptr<Tween> tween;  // or else
        Callback callback;
    };

    bool CanAdd(const char* operation) const;
    bool Add(const char* operation, double start, const std::shared_ptr<Tween>& tween);
    bool AddCallback(const char* operation, double at, Callback callback);
    void Place(Step step);
    void Render(double progress, bool runCallbacks) override;
    void MoveForward(double to, bool runCallbacks);
    void MoveBackward(double to, bool runCallbacks);
    void SeekStep(const Step& step, double to, bool runCallbacks) const;
    void ShiftForNextLoop() override;
    void ResetToOriginal() override;
    void OnLoopRestart() override { Render(0.0, false); }
    void OnKilled() override;

    std::vector<Step> steps_;  // by start time, then in the order added
    double lastStart_ = 0.0;
    // Before the start: callbacks at time 0 run on the first move forward.
    static constexpr double kBeforeStart = -1.0;
    double playhead_ = kBeforeStart;
    // Counts moves of the playhead, so a move notices when a callback inside it moved the sequence itself.
    unsigned moves_ = 0;
};

}  // namespace engine
