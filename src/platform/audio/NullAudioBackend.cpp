/*
 * Simulates playback without sound: Start stores a voice, Advance moves the playing ones on by
 * elapsed time and pitch, and State and Position read the result. A voice that reaches its end
 * stays in the map as stopped until Release. Unknown ids read as stopped at position 0, and
 * changes to them are ignored.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

VoiceId NullAudioBackend::Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool held) {
    Voice voice{clip, params, std::clamp<double>(offsetSeconds, 0.0, clip->length()),
                held ? VoiceState::Paused : VoiceState::Playing};
    const VoiceId id = nextId_++;
    voices_.emplace(id, std::move(voice));
    return id;
}

void NullAudioBackend::Apply(VoiceId voice, const VoiceParams& params) {
    if (Voice* v = Find(voice)) {
        v->params = params;
    }
}

void NullAudioBackend::Pause(VoiceId voice) {
    // Ended voices keep their state, so a late Pause followed by Resume cannot bring one back to
    // life.
    if (Voice* v = Find(voice); v && v->state == VoiceState::Playing) {
        v->state = VoiceState::Paused;
    }
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (Voice* v = Find(voice); v && v->state == VoiceState::Paused) {
        v->state = VoiceState::Playing;
    }
}

void NullAudioBackend::Release(VoiceId voice) { voices_.erase(voice); }

VoiceState NullAudioBackend::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

float NullAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->position) : 0.0f;
}

void NullAudioBackend::Seek(VoiceId voice, float seconds) {
    if (Voice* v = Find(voice); v && v->state != VoiceState::Stopped) {
        v->position = std::clamp<double>(seconds, 0.0, v->clip->length());
    }
}

void NullAudioBackend::Advance(float seconds) {
    for (auto& [id, voice] : voices_) {
        if (voice.state == VoiceState::Playing) {
            Run(voice, seconds);
        }
    }
}

// With a 2 s clip at 1.5 s, one second at pitch 2 gives 3.5; a loop wraps that to 1.5, while a
// clip that does not loop stops and returns to 0.
void NullAudioBackend::Run(Voice& voice, double seconds) {
    const double length = voice.clip->length();
    voice.position += seconds * voice.params.pitch;
    if (voice.position < length) {
        return;
    }
    // A looping clip without samples stops as well, since fmod by 0 would give NaN.
    if (voice.params.loop && length > 0.0) {
        voice.position = std::fmod(voice.position, length);
    } else {
        voice.state = VoiceState::Stopped;
        voice.position = 0.0;
    }
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

}  // namespace engine
