#pragma once
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace engine {

// Plays clips from its object. 2D sounds (spatial blend 0) are heard the same wherever they are; 3D ones
// fade with the distance to the listener (full within `minDistance`, min/d beyond, no further past
// `maxDistance`) and come from their direction. Settings changed while playing apply from the next
// audio update.
class AudioSource : public Behaviour<AudioSource> {
public:
    static constexpr float kMaximumPitch = 3.0f;

    AudioClipPtr clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // 0..kMaximumPitch; playback speed, so 2 is an octave up and twice as fast
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // starts playing whenever it becomes enabled
    float spatialBlend = 0.0f;  // 0: 2D, 1: 3D
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool ignoreListenerPause = false;  // keeps playing through AudioSystem::PauseAll (menu sounds)

    AudioSource() = default;
    // A copy keeps the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Starts `clip` from the beginning (or from the position set while stopped).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever is playing, with this source's settings; isPlaying does not count it.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // True from Play until the clip ends or Stop, also while all audio is paused; false while paused here.
    bool isPlaying() const;
    // Playback position in seconds.
    float time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        float volumeScale = 1.0f;
    };

    bool CanPlay() const;
    bool Start(Voice& voice, float offsetSeconds);
    // Follows the settings and the listener; forgets voices that have ended.
    void Sync();
    std::vector<VoiceId> VoiceIds() const;
    void Release(Voice& voice);
    // The backend is going away: its voices are gone.
    void DropVoices();

    Voice main_;
    std::vector<Voice> oneShots_;
    bool pausedHere_ = false;
    float pendingTime_ = 0.0f;
    bool registered_ = false;
};

}  // namespace engine
