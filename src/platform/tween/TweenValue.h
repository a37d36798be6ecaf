#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// How a tweened type blends, adds a relative change and measures one.
// Lerp is exact at t = 0 and t = 1 and extrapolates beyond them (overshooting eases need that).
template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
    static float Add(float a, float by) { return a + by; }
    static float Delta(float from, float to) { return to - from; }
};

template <glm::length_t L>
struct TweenValue<glm::vec<L, float, glm::defaultp>> {
    using V = glm::vec<L, float, glm::defaultp>;
    static V Lerp(const V& a, const V& b, float t) { return a * (1.0f - t) + b * t; }
    static V Add(const V& a, const V& by) { return a + by; }
    static V Delta(const V& from, const V& to) { return to - from; }
};

// Rotations blend along the shorter arc; a relative rotation is applied in the rotated frame (from * by).
template <>
struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
        if (t == 0.0f) {
            return a;
        }
        if (t == 1.0f) {
            return b;
        }
        return glm::normalize(glm::slerp(a, b, t));
    }
    static glm::quat Add(const glm::quat& a, const glm::quat& by) { return glm::normalize(a * by); }
    static glm::quat Delta(const glm::quat& from, const glm::quat& to) { return glm::inverse(from) * to; }
};

template <typename T>
concept Tweenable = requires(const T& a, float t) {
    { TweenValue<T>::Lerp(a, a, t) };
    { TweenValue<T>::Add(a, a) };
    { TweenValue<T>::Delta(a, a) };
};

}  // namespace engine
