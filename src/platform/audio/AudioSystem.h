#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class AudioListener;
class AudioSource;

enum class AudioBackendKind {
    Null,    // silent; every source's state is still kept (headless runs)
    Device,  // the system's output device, or silent with one warning when none opens
};

// The sound output of the game: picks the backend, follows the listener and the sources each frame, and
// holds the master volume and the pause of all audio. Also lists what plays for the driver's "sounds" state.
class AudioSystem {
public:
    static constexpr std::size_t kKeptPlays = 64;  // history of started sounds in the state
    static constexpr int kCaptureFrequency = 44100;

    // Stops whatever plays on the previous backend. True when a sound device plays what is started.
    static bool Init(AudioBackendKind kind);
    static void Shutdown();
    // Once per frame, after the frame's updates. The time is real time: the silent backend moves playback on by it.
    static void Update(float unscaledDeltaTime);

    // Scales everything heard, 0..1.
    static float masterVolume();
    static void SetMasterVolume(float volume);

    // Holds every sound where it is (sources that ignore the pause go on); sounds started meanwhile wait.
    static void PauseAll();
    // Goes on with what PauseAll held; sources paused on their own stay paused.
    static void ResumeAll();
    static bool paused();

    // Mixes into memory instead of a device (needs no sound card); stops what plays. False with a warning
    // when OpenAL has no loopback device.
    static bool StartCapture(int frequency = kCaptureFrequency);
    // The next `seconds` of the mix as a 16-bit stereo clip; none unless capturing.
    static AudioClipPtr RenderCaptured(float seconds);

    static const char* backendName();
    static nlohmann::json StateJson();
    // Back to a silent backend at full volume, unpaused, with nothing recorded (tests).
    static void Reset();

private:
    friend class AudioSource;
    friend class AudioListener;

    static AudioBackend& Backend();
    static void ReplaceBackend(std::unique_ptr<AudioBackend> backend);
    static void DropAllVoices();
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);
    static void Register(AudioListener& listener);
    static void Unregister(AudioListener& listener);

    // Whether a voice of this source starts paused because all audio is.
    static bool Holds(const AudioSource& source);
    static VoiceParams ParamsFor(const AudioSource& source, float volumeScale, bool loop);
    static void RecordPlay(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    static nlohmann::json PlayingJson();
    static nlohmann::json VoiceJson(const AudioSource& source, VoiceId voice, const AudioClip& clip, float volumeScale);
};

}  // namespace engine
