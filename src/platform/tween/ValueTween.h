#pragma once
#include <functional>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

namespace engine {

// Animates one value through a setter: from the getter's value at start (or a given start value)
// to an end value, or by an amount when relative.
template <Tweenable T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // From wherever the getter reads when the tween starts.
    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), from_(end), end_(end), to_(end) {}
    // From a fixed start value.
    ValueTween(Setter setter, const T& from, const T& end, float duration)
        : Tween(duration), setter_(std::move(setter)), from_(from), end_(end), to_(end) {}

    void SetRelative(bool relative) override { relative_ = relative; }

private:
    using Value = TweenValue<T>;

    void Startup() override {
        if (getter_) {
            from_ = getter_();
        }
        to_ = relative_ ? Value::Add(from_, end_) : end_;
        originalFrom_ = from_;
        originalTo_ = to_;
    }

    void Render(double progress, bool) override { setter_(Value::Lerp(from_, to_, static_cast<float>(progress))); }

    void ShiftForNextLoop() override {
        const T step = Value::Delta(from_, to_);
        from_ = to_;
        to_ = Value::Add(to_, step);
    }

    void ResetToOriginal() override {
        from_ = originalFrom_;
        to_ = originalTo_;
    }

    Getter getter_;
    Setter setter_;
    T from_;
    T end_;  // as given: the target, or the change when relative
    T to_;
    T originalFrom_{};
    T originalTo_{};
    bool relative_ = false;
};

}  // namespace engine
