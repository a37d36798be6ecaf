#pragma once
#include <memory>

#include "platform/tween/SequenceTween.h"
#include "platform/tween/TweenSettings.h"

namespace engine {

// A handle to a sequence, with the operations that build it (see SequenceTween for the rules).
// Steps that cannot be added are reported in the log and left out.
class SequenceHandle final : public TweenSettings<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<SequenceTween>& sequence)
        : TweenSettings(std::weak_ptr<Tween>(sequence)), sequence_(sequence) {}

    // After everything added so far.
    SequenceHandle& Append(const TweenRef& tween);
    // Together with the step added last.
    SequenceHandle& Join(const TweenRef& tween);
    SequenceHandle& Insert(float atTime, const TweenRef& tween);
    // A wait.
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(Tween::Callback callback);
    SequenceHandle& InsertCallback(float atTime, Tween::Callback callback);

private:
    template <typename Change>
    SequenceHandle& Build(const char* operation, Change&& change);


    std::weak_ptr<SequenceTween> sequence_;
};

}  // namespace engine
