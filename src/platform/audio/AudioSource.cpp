/*
 * Turns play, pause and seek calls into voices of the current audio backend: one main voice that
 * Play replaces, and one-shots that overlap it. Voices get their first parameters in Start;
 * AudioSystem::Update then calls Sync, which releases ended voices and applies the current
 * settings to the others. A voice id of 0 means no voice. Pausing here and pausing all audio are
 * kept apart, so that lifting one does not undo the other.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      ignoreListenerPause(other.ignoreListenerPause) {}

AudioSource::~AudioSource() {
    if (registered_) {
        Stop();
        AudioSystem::Unregister(*this);
    }
}

void AudioSource::OnEnable() {
    AudioSystem::Register(*this);
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Unregister(*this);
}

bool AudioSource::CanPlay() const {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: cannot play a disabled audio source on \"" + gameObject().name() + "\"");
        return false;
    }
    return true;
}

// Registers first so that Sync reaches the voice even if OnEnable has not run yet. The address
// tells the kinds apart: a voice other than main_ is a one-shot and does not loop.
bool AudioSource::Start(Voice& voice, float offsetSeconds) {
    AudioSystem::Register(*this);
    const bool oneShot = &voice != &main_;
    voice.id = AudioSystem::Backend().Start(voice.clip, AudioSystem::ParamsFor(*this, voice.volumeScale, loop && !oneShot),
                                            offsetSeconds, AudioSystem::Holds(*this));
    if (voice.id == 0) {
        return false;
    }
    AudioSystem::RecordPlay(*this, *voice.clip, voice.volumeScale, oneShot);
    return true;
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) {
        return;
    }
    Release(main_);
    main_ = Voice{0, clip, 1.0f};
    pausedHere_ = false;
    // The pending position is used up: SetTime(2) while stopped makes the next Play start at 2 s
    // and the one after at 0.
    Start(main_, std::exchange(pendingTime_, 0.0f));
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) {
        return;
    }
    Voice voice{0, oneShot, std::max(volumeScale, 0.0f)};
    // Stored only with a real id, so oneShots_ never holds a 0.
    if (Start(voice, 0.0f)) {
        oneShots_.push_back(std::move(voice));
    }
}

void AudioSource::Stop() {
    Release(main_);
    for (Voice& voice : oneShots_) {
        Release(voice);
    }
    oneShots_.clear();
    pausedHere_ = false;
    pendingTime_ = 0.0f;
}

void AudioSource::Pause() {
    if (main_.id == 0 && oneShots_.empty()) {
        return;
    }
    pausedHere_ = true;
    for (VoiceId id : VoiceIds()) {
        AudioSystem::Backend().Pause(id);
    }
}

void AudioSource::UnPause() {
    if (!pausedHere_) {
        return;
    }
    pausedHere_ = false;
    // While all audio is paused only the flag is cleared; ResumeAll then resumes these voices.
    if (!AudioSystem::Holds(*this)) {
        for (VoiceId id : VoiceIds()) {
            AudioSystem::Backend().Resume(id);
        }
    }
}

bool AudioSource::isPlaying() const {
    // Tests for not stopped rather than for playing, since a voice held by PauseAll reads as
    // paused.
    return main_.id != 0 && !pausedHere_ && AudioSystem::Backend().State(main_.id) != VoiceState::Stopped;
}

float AudioSource::time() const { return main_.id != 0 ? AudioSystem::Backend().Position(main_.id) : pendingTime_; }

void AudioSource::SetTime(float seconds) {
    if (main_.id != 0) {
        AudioSystem::Backend().Seek(main_.id, seconds);
    } else {
        pendingTime_ = std::max(seconds, 0.0f);
    }
}

std::vector<VoiceId> AudioSource::VoiceIds() const {
    std::vector<VoiceId> ids;
    if (main_.id != 0) {
        ids.push_back(main_.id);
    }
    for (const Voice& voice : oneShots_) {
        ids.push_back(voice.id);
    }
    return ids;
}

void AudioSource::Sync() {
    AudioBackend& backend = AudioSystem::Backend();
    const auto ended = [&](const Voice& voice) { return backend.State(voice.id) == VoiceState::Stopped; };
    if (main_.id != 0 && ended(main_)) {
        Release(main_);
        pausedHere_ = false;
    }
    std::erase_if(oneShots_, [&](Voice& voice) {
        if (ended(voice)) {
            Release(voice);
            return true;
        }
        return false;
    });
    if (main_.id != 0) {
        backend.Apply(main_.id, AudioSystem::ParamsFor(*this, main_.volumeScale, loop));
    }
    for (const Voice& voice : oneShots_) {
        backend.Apply(voice.id, AudioSystem::ParamsFor(*this, voice.volumeScale, false));
    }
}

void AudioSource::Release(Voice& voice) {
    if (voice.id != 0) {
        AudioSystem::Backend().Release(voice.id);
    }
    voice = Voice{};
}

// Ids mean something only to the backend that gave them out; a new NullAudioBackend counts from 1
// again, so a kept id could hit another voice.
void AudioSource::DropVoices() {
    main_ = Voice{};
    oneShots_.clear();
    pausedHere_ = false;
}

}  // namespace engine
