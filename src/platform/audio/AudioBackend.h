#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;  // 0 is never a voice

enum class VoiceState { Stopped, Playing, Paused };

// What a voice sounds like this frame. Distance attenuation is already in `gain`; `direction` is where
// the sound comes from relative to the listener (x right, y up, z forward), zero for straight ahead.
struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    glm::vec3 direction{0.0f};
};

// One way of turning voices into sound. A voice is one clip playing once (or looping) until it ends,
// is released, or the backend goes away.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;

    // 0 when no voice could be had. A held voice starts paused (everything is paused).
    virtual VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool held) = 0;
    virtual void Apply(VoiceId voice, const VoiceParams& params) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Release(VoiceId voice) = 0;

    // A voice that reached the end of its clip, or an unknown one, reads as stopped.
    virtual VoiceState State(VoiceId voice) const = 0;
    virtual float Position(VoiceId voice) const = 0;
    virtual void Seek(VoiceId voice, float seconds) = 0;

    virtual void SetMasterGain(float gain) = 0;

    // Moves playback on by real time for backends that do not run on their own.
    virtual void Advance(float seconds) {}
};

}  // namespace engine
