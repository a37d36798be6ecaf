#pragma once

namespace engine {

// The standard easing curves. Back takes an overshoot, Elastic an amplitude and a period (see Easing).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when no easing is set: a gentle settle, as most tween libraries do.
// Sequences default to Linear so that their steps keep the times they were placed at.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

}  // namespace engine
