/*
 * Builds sound clips, checks their format and gives each a fresh id from an atomic counter
 * starting at 1.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : AudioClip(std::move(name), samples.size() / static_cast<std::size_t>(std::max(channels, 1)), channels, frequency) {
    samples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, std::size_t frames, int channels, int frequency)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), frames_(frames), id_(NextClipId()) {
    if (channels_ < 1 || frequency_ < 1) {
        throw std::invalid_argument("audio clip \"" + name_ + "\": needs at least one channel and a positive rate");
    }
}

float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(frameCount()) / frequency_);
}

}  // namespace engine
