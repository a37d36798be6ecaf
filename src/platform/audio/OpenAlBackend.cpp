/*
 * Plays clips through OpenAL by pairing a cached buffer per clip with a pooled source per voice.
 * Both open functions end in Finish, which makes the context current and builds the object; the AL
 * calls after that act on whichever context is current. Start fetches a buffer, takes a source and
 * records a voice, and the other voice calls find that record by id and ignore ids they don't
 * know. A finished voice keeps its source until Release returns it to the free list.
 */
#include "platform/audio/OpenAlBackend.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"

namespace engine {
namespace {

// alGetString gives null for a code it doesn't know, so the number is shown instead.
std::string AlErrorName(ALenum error) {
    const ALchar* text = alGetString(error);
    return text ? text : "error " + std::to_string(error);
}

// Logs what failed and returns false when the last OpenAL call raised an error.
bool AlOk(const char* what) {
    // Reading the error also clears it, so a check covers every AL call made since the previous
    // read, not just the last one.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) {
        return true;
    }
    Log::Warning(std::string("audio: ") + what + " failed: " + AlErrorName(error));
    return false;
}

// Our frame is left-handed with +z forward; OpenAL's listener looks down -z.
void SetDirection(ALuint source, const glm::vec3& direction) {
    // Sources are listener-relative, so the position acts as a direction: (0, 0, 1), straight
    // ahead for us, is sent as (0, 0, -1).
    alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    return Finish(device, nullptr, false, error);
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int frequency, std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "the OpenAL loopback extension (ALC_SOFT_loopback) is not available";
        return nullptr;
    }
    // Extension functions are looked up at run time; a failed lookup is reported like a device
    // that won't open.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        error = "the OpenAL loopback device could not be opened";
        return nullptr;
    }
    // Key and value pairs ended by a 0. Stereo shorts must match the buffer Render allocates, two
    // 16-bit samples per frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, frequency, 0};
    return Finish(device, attributes, true, error);
}

// Takes over the device: on failure it is closed here, after its context, so callers must not
// close it again.
std::unique_ptr<OpenAlBackend> OpenAlBackend::Finish(ALCdevice* device, const ALCint* attributes, bool loopback,
                                                     std::string& error) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        error = "no OpenAL context could be created (ALC error " + std::to_string(alcGetError(device)) + ")";
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return nullptr;
    }
    // The device is asked for its rate, since it may run at another one than requested.
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    // Distance gain is computed by the audio system; OpenAL only pans.
    alDistanceModel(AL_NONE);
    // Drops any error left by the setup so that the first AlOk doesn't report it.
    alGetError();
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context, loopback, frequency));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, bool loopback, int frequency)
    : device_(device), context_(context), loopback_(loopback), frequency_(frequency) {
    // On an output device the pointer stays null, which makes Render return silence.
    if (loopback_) {
        renderSamples_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    }
}

OpenAlBackend::~OpenAlBackend() {
    // Another backend's context may be current by now; clean up in ours.
    ALCcontext* current = alcGetCurrentContext();
    alcMakeContextCurrent(context_);
    // Sources of live voices join the free ones so that one loop deletes both. Sources go before
    // buffers because OpenAL refuses to delete a buffer still attached to a source.
    for (const auto& [id, voice] : voices_) {
        freeSources_.push_back(voice.source);
    }
    for (ALuint source : freeSources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (const auto& [id, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer.id);
    }
    // A context can't be destroyed while it is current, so ours is swapped for the one found on
    // entry, or for none if that was ours.
    alcMakeContextCurrent(current == context_ ? nullptr : current);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Uploads a clip on its first use and shares that buffer among all its voices until the backend is
// destroyed. Returns 0 on failure, which is not cached, so the next start of the clip tries again.
ALuint OpenAlBackend::BufferFor(const AudioClipPtr& clip) {
    if (const auto found = buffers_.find(clip->id()); found != buffers_.end()) {
        return found->second.id;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (!AlOk("creating a sound buffer")) {
        return 0;
    }
    const ALenum format = clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // The size is in bytes: 44100 stereo frames are 88200 samples, or 176400 bytes.
    alBufferData(buffer, format, clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)), clip->frequency());
    if (!AlOk(("loading the sound \"" + clip->name() + "\"").c_str())) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip->id(), Buffer{buffer, clip});
    return buffer;
}

// Reuses the most recently released source before creating one; 0 means that OpenAL would not give
// another.
ALuint OpenAlBackend::AcquireSource() {
    if (!freeSources_.empty()) {
        const ALuint source = freeSources_.back();
        freeSources_.pop_back();
        return source;
    }
    ALuint source = 0;
    alGenSources(1, &source);
    if (!AlOk("creating a sound source (too many sounds at once?)")) {
        return 0;
    }
    // Needed once per source, as the setting survives reuse. It keeps the position relative to the
    // listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}

VoiceId OpenAlBackend::Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool held) {
    alGetError();  // what failed earlier must not be reported as this start's failure
    const ALuint buffer = BufferFor(clip);
    // Without a buffer no source is taken, so a failed upload leaves nothing to give back. The
    // returned 0 is never a real id, since ids count from 1.
    const ALuint source = buffer ? AcquireSource() : 0;
    if (!source) {
        return 0;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    const float offset = std::clamp(offsetSeconds, 0.0f, clip->length());
    const VoiceId id = nextId_++;
    // The voice must be in the map before Apply, which looks it up by id.
    voices_.emplace(id, Voice{source, clip->length(), held, offset});
    Apply(id, params);
    // Set before playing, so that the sound begins at the offset instead of at its start.
    alSourcef(source, AL_SEC_OFFSET, offset);
    if (!held) {
        alSourcePlay(source);
    }
    AlOk(("starting the sound \"" + clip->name() + "\"").c_str());
    return id;
}

void OpenAlBackend::Apply(VoiceId voice, const VoiceParams& params) {
    if (const Voice* v = Find(voice)) {
        alSourcef(v->source, AL_GAIN, params.gain);
        alSourcef(v->source, AL_PITCH, params.pitch);
        alSourcei(v->source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
        SetDirection(v->source, params.direction);
    }
}

void OpenAlBackend::Pause(VoiceId voice) {
    // A held voice has not begun playing, so there is nothing to pause; State already reports it
    // as paused.
    if (const Voice* v = Find(voice); v && !v->held) {
        alSourcePause(v->source);
    }
}

void OpenAlBackend::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) {
        return;
    }
    // First start of a held voice, from the offset given to Start or changed since by Seek.
    if (v->held) {
        v->held = false;
        alSourcef(v->source, AL_SEC_OFFSET, v->heldOffset);
        alSourcePlay(v->source);
        return;
    }
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    // Only a paused source is played: playing one that is already running would restart it, and a
    // stopped one would sound again.
    if (state == AL_PAUSED) {
        alSourcePlay(v->source);
    }
}

void OpenAlBackend::Release(VoiceId voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return;
    }
    const ALuint source = found->second.source;
    // Stopped first, because a source that is playing or paused refuses a change of buffer.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    freeSources_.push_back(source);
    voices_.erase(found);
}

VoiceState OpenAlBackend::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) {
        return VoiceState::Stopped;
    }
    if (v->held) {
        return VoiceState::Paused;
    }
    ALint state = 0;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    switch (state) {
        case AL_PLAYING: return VoiceState::Playing;
        case AL_PAUSED: return VoiceState::Paused;
        // Covers a source that has ended as well as one that was never played.
        default: return VoiceState::Stopped;
    }
}

float OpenAlBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) {
        return 0.0f;
    }
    if (v->held) {
        return v->heldOffset;
    }
    ALfloat seconds = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlBackend::Seek(VoiceId voice, float seconds) {
    Voice* v = Find(voice);
    if (!v) {
        return;
    }
    // For a 2 second clip, 5 becomes 2 and -1 becomes 0.
    const float offset = std::clamp(seconds, 0.0f, v->length);
    if (v->held) {
        v->heldOffset = offset;
    } else {
        alSourcef(v->source, AL_SEC_OFFSET, offset);
    }
}

void OpenAlBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

std::vector<std::int16_t> OpenAlBackend::Render(int frames) {
    // 100 frames give 200 samples; zero or negative counts give an empty vector.
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(std::max(frames, 0)));
    if (renderSamples_ && frames > 0) {
        renderSamples_(device_, samples.data(), frames);
    }
    return samples;
}

// The pointer stays valid while other voices are added or erased, but not after this voice's own
// Release.
const OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

}  // namespace engine
