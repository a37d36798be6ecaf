#pragma once
#include <initializer_list>
#include <vector>

#include "platform/tween/Keyframe.h"

namespace engine {

// A keyframed curve: cubic Hermite segments between keys, flat before the first and after the last.
// Used as a custom easing (time 0..1 to progress) or as plain authored data.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    // Keys stay sorted by time; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
