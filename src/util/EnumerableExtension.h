#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "platform/random/Random.h"

// Random order and random picks over any range, drawn from the game's random source.
class EnumerableExtension {
public:
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> Shuffle(const R& source) {
        std::vector<std::ranges::range_value_t<R>> shuffled(std::ranges::begin(source), std::ranges::end(source));
        std::shuffle(shuffled.begin(), shuffled.end(), engine::Random::Engine());
        return shuffled;
    }

    // Up to `count` distinct elements in random order; fewer when the source is smaller.
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> PickRandom(const R& source, std::size_t count) {
        auto picked = Shuffle(source);
        picked.resize(std::min(count, picked.size()));
        return picked;
    }

    // Throws std::out_of_range when the source is empty.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> PickRandom(const R& source) {
        auto picked = PickRandom(source, 1);
        if (picked.empty()) {
            throw std::out_of_range("EnumerableExtension::PickRandom: cannot pick from an empty source");
        }
        return picked.front();
    }
};
