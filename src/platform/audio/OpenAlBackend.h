#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AlLoopback.h"
#include "platform/audio/AudioBackend.h"

namespace engine {

// Voices on OpenAL sources. Either the system's output device, or a loopback device that mixes only when
// asked to (tests capture what was really mixed through it; it needs no sound card).
class OpenAlBackend : public AudioBackend {
public:
    // None, with the reason in `error`, when no device or context can be had.
    static std::unique_ptr<OpenAlBackend> OpenDevice(std::string& error);
    static std::unique_ptr<OpenAlBackend> OpenLoopback(int frequency, std::string& error);

    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    const char* name() const override { return loopback_ ? "loopback" : "openal"; }

    VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool held) override;
    void Apply(VoiceId voice, const VoiceParams& params) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Release(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Seek(VoiceId voice, float seconds) override;
    void SetMasterGain(float gain) override;

    // Loopback only: mixes the next frames as interleaved 16-bit stereo.
    std::vector<std::int16_t> Render(int frames);
    int frequency() const { return frequency_; }

private:
    struct Voice {
        ALuint source = 0;
        float length = 0.0f;        // of the clip, seconds
        bool held = false;          // not started yet: everything was paused when it was asked for
        float heldOffset = 0.0f;
    };

    OpenAlBackend(ALCdevice* device, ALCcontext* context, bool loopback, int frequency);
    static std::unique_ptr<OpenAlBackend> Finish(ALCdevice* device, const ALCint* attributes, bool loopback,
                                                 std::string& error);

    ALuint BufferFor(const AudioClipPtr& clip);
    ALuint AcquireSource();
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);

    struct Buffer {
        ALuint id = 0;
        AudioClipPtr clip;  // kept so the id is never reused while the buffer lives
    };

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    int frequency_;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
    std::unordered_map<std::uint64_t, Buffer> buffers_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<ALuint> freeSources_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
