#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: 16-bit samples, interleaved when there is more than one channel.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
    // Its length without its samples, where nothing plays (headless).
    AudioClip(std::string name, std::size_t frames, int channels, int frequency);

    const std::string& name() const { return name_; }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // sample frames per second
    std::size_t frameCount() const { return frames_; }
    float length() const;  // seconds

    // Unique for the life of the program; backends key their copies of the samples by it.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_;
    int frequency_;
    std::size_t frames_;
    std::uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
