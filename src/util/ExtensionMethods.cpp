/*
 * Helpers that keep no state between calls. The damping functions turn a rate and a time step into
 * a blend factor and mix by it, so that the result does not hang on how time is cut into frames.
 * The colour functions return a changed copy and leave their argument alone. IsVisibleFrom is the
 * one that reads scene objects, testing a box against the camera's clip volume.
 */
#include "util/ExtensionMethods.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

// Mapping 5 from 0..10 onto 100..200 gives 150, and 15 gives 250. The source range must not be
// empty, as its length is the divisor.
float ExtensionMethods::Map(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

bool ExtensionMethods::Approx(float value, float other) {
    const float relative = 1e-6f * std::max(std::abs(value), std::abs(other));
    // The comparison below is strict, so without this floor two zeros would not count as equal:
    // their difference and their relative tolerance are both zero.
    const float floor = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(value - other) < std::max(relative, floor);
}

// Shrinks the distance from 1 by the divisor: 3 with a damper of 2 becomes 2, while 1 stays 1. The
// damper must not be zero.
float ExtensionMethods::Dampen(float value, float damper) { return (value - 1.0f) / damper + 1.0f; }

float ExtensionMethods::SmoothDamp(float source, float target, float smoothing, float dt) {
    // With smoothing 0.25 and a step of 0.5 seconds, the power is 0.5 and half the gap is closed.
    // Two such steps leave 0.25 of it, the same as a single step of one second.
    const float t = std::clamp(1.0f - std::pow(smoothing, dt), 0.0f, 1.0f);
    return glm::mix(source, target, t);
}

// The share of the gap to close in this step. Exponentials multiply, so two half steps leave as
// much as one whole step; a lambda of 2 over 0.5 seconds closes about 0.63. A negative product is
// clamped to no movement.
float ExtensionMethods::DampFactor(float lambda, float dt) {
    return std::clamp(1.0f - std::exp(-lambda * dt), 0.0f, 1.0f);
}

float ExtensionMethods::DampLambda(float a, float b, float lambda, float dt) {
    return glm::mix(a, b, DampFactor(lambda, dt));
}

glm::vec2 ExtensionMethods::DampLambda(const glm::vec2& a, const glm::vec2& b, float lambda, float dt) {
    return glm::mix(a, b, DampFactor(lambda, dt));
}

glm::vec4 ExtensionMethods::SetAlpha(const glm::vec4& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

glm::u8vec4 ExtensionMethods::SetAlpha(const glm::u8vec4& color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

glm::vec4 ExtensionMethods::SetRGB(const glm::vec4& color, float r, float g, float b) { return {r, g, b, color.a}; }

glm::vec4 ExtensionMethods::SetRGB(const glm::vec4& color, const glm::vec4& newColor) {
    return SetRGB(color, newColor.r, newColor.g, newColor.b);
}

// The weights add up to 1, so white gives 1 and green counts most. Alpha plays no part.
float ExtensionMethods::GetLightness(const glm::vec4& color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

glm::u8vec4 ExtensionMethods::OffsetRGB(const glm::u8vec4& color, int delta) {
    auto shift = [delta](std::uint8_t channel) {
        // The sum is formed as an int, so 250 + 10 is clamped to 255 instead of wrapping round to
        // 4.
        return static_cast<std::uint8_t>(std::clamp(channel + delta, 0, 255));
    };
    return {shift(color.r), shift(color.g), shift(color.b), color.a};
}

glm::u8vec4 ExtensionMethods::SubtractNoAlpha(const glm::u8vec4& color, std::uint8_t subtrahend) {
    return OffsetRGB(color, -static_cast<int>(subtrahend));
}

glm::u8vec4 ExtensionMethods::AddNoAlpha(const glm::u8vec4& color, std::uint8_t addend) {
    return OffsetRGB(color, addend);
}

bool ExtensionMethods::Contains(std::optional<std::string_view> source, std::string_view toCheck,
                                StringComparison comp) {
    // Tested before the empty search text, so a missing source does not contain even the empty
    // string.
    if (!source) {
        return false;
    }
    if (toCheck.empty()) {
        return true;  // as every string contains the empty one, even an empty source
    }
    if (comp == StringComparison::Ordinal) {
        return source->find(toCheck) != std::string_view::npos;
    }
    auto sameIgnoringCase = [](char a, char b) {
        // The casts are needed because tolower is undefined for negative values, which a plain
        // char may hold for bytes above 127.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(source->begin(), source->end(), toCheck.begin(), toCheck.end(), sameIgnoringCase) !=
           source->end();
}

float ExtensionMethods::Integrate(const std::function<float(float)>& f, float x_low, float x_high, int N_steps) {
    if (N_steps < 1) {
        throw std::invalid_argument("ExtensionMethods::Integrate: N_steps must be at least 1, got " +
                                    std::to_string(N_steps));
    }
    // Step and sum are kept in double so that many small terms do not pile up rounding errors.
    // Limits given in reverse make the step negative and flip the sign of the result.
    const double h = (static_cast<double>(x_high) - x_low) / N_steps;
    // The two ends count half and the inner points count fully. For f(x) = x over 0..2 in 2 steps,
    // the ends give 1, the middle adds 1, and the step of 1 makes the result 2.
    double sum = (static_cast<double>(f(x_low)) + f(x_high)) / 2.0;
    for (int i = 1; i < N_steps; ++i) {
        sum += f(static_cast<float>(x_low + i * h));
    }
    return static_cast<float>(h * sum);
}

float ExtensionMethods::IntegrateCurve(const std::function<float(float)>& curve, float startTime, float endTime,
                                       int steps) {
    return Integrate(curve, startTime, endTime, steps);
}

// The box is out of view only when all eight corners lie beyond one and the same side of the clip volume.
bool ExtensionMethods::IsVisibleFrom(const engine::MeshRenderer& renderer, const engine::Camera& camera) {
    const engine::Bounds bounds = renderer.bounds();
    const glm::mat4 toClip = camera.projectionMatrix() * camera.viewMatrix();
    glm::vec4 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The three low bits of the index choose the signs, so index 5 is the corner at +x, -y,
        // +z.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[i] = toClip * glm::vec4(bounds.center + sign * bounds.extents, 1.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const bool allBeyond = std::all_of(std::begin(corners), std::end(corners), [&](const glm::vec4& c) {
                // Compared with w rather than divided by it, since a corner behind a perspective
                // camera has a negative w and would change sides. A box that misses the view but
                // lies beyond no single side still counts as visible.
                return side * c[axis] > c.w;
            });
            if (allBeyond) {
                return false;
            }
        }
    }
    return true;
}
