#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

// Numeric, colour and string helpers shared across the game.
class ExtensionMethods {
public:
    enum class StringComparison { Ordinal, OrdinalIgnoreCase };

    // Linear remap of value from from1..to1 onto from2..to2, not clamped.
    static float Map(float value, float from1, float to1, float from2, float to2);
    // Equality within a millionth of the larger magnitude, with a tiny absolute floor near zero.
    static bool Approx(float value, float other);
    static float Dampen(float value, float damper);
    // Frame-rate independent easing: `smoothing` is the fraction left after one second.
    static float SmoothDamp(float source, float target, float smoothing, float dt);
    static float DampLambda(float a, float b, float lambda, float dt);
    static glm::vec2 DampLambda(const glm::vec2& a, const glm::vec2& b, float lambda, float dt);

    static glm::vec4 SetAlpha(const glm::vec4& color, float alpha);
    static glm::u8vec4 SetAlpha(const glm::u8vec4& color, std::uint8_t alpha);
    static glm::vec4 SetRGB(const glm::vec4& color, float r, float g, float b);
    // Takes red, green and blue of newColor; the alpha of color stays.
    static glm::vec4 SetRGB(const glm::vec4& color, const glm::vec4& newColor);
    static float GetLightness(const glm::vec4& color);
    // Red, green and blue shifted by the amount and clamped into 0..255; alpha stays.
    static glm::u8vec4 SubtractNoAlpha(const glm::u8vec4& color, std::uint8_t subtrahend);
    static glm::u8vec4 AddNoAlpha(const glm::u8vec4& color, std::uint8_t addend);

    // False when there is no source.
    static bool Contains(std::optional<std::string_view> source, std::string_view toCheck, StringComparison comp);

    // Trapezoidal rule over N equal steps; throws std::invalid_argument when N < 1.
    static float Integrate(const std::function<float(float)>& f, float x_low, float x_high, int N_steps);
    static float IntegrateCurve(const std::function<float(float)>& curve, float startTime, float endTime, int steps);

    // Whether the renderer's world bounds reach into the camera's view (before the world curve bends it).
    static bool IsVisibleFrom(const engine::MeshRenderer& renderer, const engine::Camera& camera);

private:
    static float DampFactor(float lambda, float dt);
    static glm::u8vec4 OffsetRGB(const glm::u8vec4& color, int delta);
};
