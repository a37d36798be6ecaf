#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// 32-bit counters (the balance, level numbers, stored counts) stop at their ends instead of wrapping:
// a wrapped balance or level turns negative and is stored so.
class SaturatingInt {
public:
    static constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

    static constexpr std::int32_t Clamp(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, kMin, kMax));
    }
    // The sum is taken in 64 bits, where two 32-bit terms cannot overflow.
    static constexpr std::int32_t Add(std::int32_t value, std::int64_t amount) {
        return Clamp(std::clamp<std::int64_t>(amount, kMin * 2LL, kMax * 2LL) + value);
    }
};
