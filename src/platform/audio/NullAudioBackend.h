#pragma once
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace engine {

// Plays nothing but keeps every voice's state as a device would: the position runs with real time
// times the pitch, loops wrap and other clips stop at their end. Headless runs and tests use it.
class NullAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "null"; }

    VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool held) override;
    void Apply(VoiceId voice, const VoiceParams& params) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Release(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Seek(VoiceId voice, float seconds) override;
    void SetMasterGain(float gain) override { masterGain_ = gain; }
    void Advance(float seconds) override;

    float masterGain() const { return masterGain_; }

private:
    struct Voice {
        AudioClipPtr clip;
        VoiceParams params;
        double position = 0.0;
        VoiceState state = VoiceState::Playing;
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    static void Run(Voice& voice, double seconds);

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    float masterGain_ = 1.0f;
};

}  // namespace engine
