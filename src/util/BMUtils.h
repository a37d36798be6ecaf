#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/random/Random.h"

// Random choice and timestamps for level generation, persistence and the challenge screens.
class BMUtils {
public:
    // Draws one item uniformly and removes it from arr, except that with keep_one the last
    // remaining item stays (so the list never runs dry). An empty list gives T{} and an error log.
    template <typename T>
    static T ExtractRandomValue(std::vector<T>& arr, bool keep_one) {
        if (arr.empty()) {
            engine::Log::Error("ExtractRandomValue: the list is empty");
            return T{};
        }
        auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arr.size())));
        T item = arr[index];
        if (!(keep_one && arr.size() == 1)) {
            arr.erase(arr.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return item;
    }

    // Picks values[i] for the first i whose running sum of chances reaches a uniform draw in [0, 1].
    // The chances are not normalised: any shortfall, and mismatched lengths, fall to values[0].
    // Values may be integers or pointers; an empty list gives T{} (0 or null).
    template <typename T>
    static T WeightedRandom(const std::vector<T>& values, const std::vector<float>& chances) {
        return WeightedRandom(values, chances, engine::Random::Value());
    }

    // As above with the draw r given.
    template <typename T>
    static T WeightedRandom(const std::vector<T>& values, const std::vector<float>& chances, float r) {
        if (values.empty()) {
            return T{};
        }
        return values[WeightedIndex(values.size(), chances, r)];
    }

    // Whole seconds since 1970-01-01 00:00 UTC on the device clock, as a 32-bit integer.
    static std::int64_t GetTimestamp();

private:
    static std::size_t WeightedIndex(std::size_t count, const std::vector<float>& chances, float r);
};
