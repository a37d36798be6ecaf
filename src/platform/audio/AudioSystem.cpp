/*
 * Runs all sounds over one replaceable backend: an OpenAL device, a loopback that renders the mix
 * to memory, or a null one that only tracks playback. Sources and listeners register themselves as
 * raw pointers, so they must unregister before they die. Each Update finds the listener, advances
 * the backend and then syncs every source, whose gain and direction come from ParamsFor. The same
 * state is reported as JSON through StateRegistry, with a bounded history of recent plays.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/app/StateRegistry.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr const char* kStateField = "sounds";
// Lower bound for distances and lengths that are divided by.
constexpr float kNearestDistance = 1e-4f;

struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct PlayRecord {
    double time = 0.0;
    std::string clip;
    std::string object;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool oneShot = false;
};

// The sources and listeners are not owned. The pose in listener is the one found by the last
// Update, and sounds started between updates use it too.
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    ListenerPose listener;
    float masterVolume = 1.0f;
    bool paused = false;
    std::deque<PlayRecord> history;
    std::int64_t playCount = 0;
};

// Never destroyed: sources in scenes torn down at exit still unregister safely.
AudioState& S() {
    static auto* state = new AudioState();
    return *state;
}

// Walks up to the root, putting each parent in front, as in "Menu/Panel/Button".
std::string ObjectPath(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

ListenerPose PoseOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }

// The first enabled listener in order of registration wins, then the main camera; with neither,
// sounds are heard from the origin, unrotated.
ListenerPose FindListener() {
    for (AudioListener* listener : S().listeners) {
        if (listener->isActiveAndEnabled()) {
            return PoseOf(listener->transform());
        }
    }
    if (Camera* camera = Camera::main()) {
        return PoseOf(camera->transform());
    }
    return {};
}

// Full gain up to the nearest distance, then inverse to distance, and constant past the farthest.
// With 2 and 10, a distance of 1 gives 1, 4 gives 0.5 and 50 gives 0.2. The two max calls keep the
// divisor above zero and the clamp range in order when the settings are not.
float DistanceGain(const AudioSource& source, float distance) {
    const float nearest = std::max(source.minDistance, kNearestDistance);
    const float farthest = std::max(source.maxDistance, nearest);
    return nearest / std::clamp(distance, nearest, farthest);
}

// Where the source is heard from; a partly 3D source leans towards straight ahead.
glm::vec3 BlendedDirection(const glm::vec3& local, float distance, float blend) {
    // A sound at the listener's own position has no direction to normalize.
    if (distance < kNearestDistance) {
        return glm::vec3(0.0f);
    }
    // At blend 0.5 a sound straight to the right mixes to (0.5, 0, 0.5), which normalizes to about
    // (0.71, 0, 0.71).
    const glm::vec3 mixed = glm::mix(glm::vec3(0.0f, 0.0f, 1.0f), local / distance, blend);
    const float length = glm::length(mixed);
    // Straight behind at blend 0.5 the two directions cancel out, and the zero vector stands for
    // straight ahead.
    return length < kNearestDistance ? glm::vec3(0.0f) : mixed / length;
}

nlohmann::json HistoryJson() {
    nlohmann::json history = nlohmann::json::array();
    for (const PlayRecord& play : S().history) {
        history.push_back({{"time", play.time},
                           {"clip", play.clip},
                           {"object", play.object},
                           {"volume", play.volume},
                           {"pitch", play.pitch},
                           {"oneShot", play.oneShot}});
    }
    return history;
}

}  // namespace

void AudioSystem::DropAllVoices() {
    for (AudioSource* source : S().sources) {
        source->DropVoices();
    }
}

void AudioSystem::ReplaceBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice ids mean something only to the backend that gave them, so the sources forget theirs
    // before it is destroyed.
    DropAllVoices();
    S().backend = std::move(backend);
    // A new backend knows nothing of the master volume set earlier.
    S().backend->SetMasterGain(S().masterVolume);
}

nlohmann::json AudioSystem::VoiceJson(const AudioSource& source, VoiceId voice, const AudioClip& clip, float volumeScale) {
    // Computed afresh from the source's present settings, so "gain" includes mute and distance
    // while "volume" does not.
    const VoiceParams params = ParamsFor(source, volumeScale, source.loop);
    return {{"object", ObjectPath(source.gameObject())},
            {"clip", clip.name()},
            {"time", Backend().Position(voice)},
            {"volume", source.volume * volumeScale},
            {"gain", params.gain},
            {"pitch", params.pitch},
            {"loop", params.loop},
            {"spatialBlend", source.spatialBlend},
            {"paused", Backend().State(voice) == VoiceState::Paused}};
}

nlohmann::json AudioSystem::PlayingJson() {
    nlohmann::json playing = nlohmann::json::array();
    for (const AudioSource* source : S().sources) {
        // A voice that has ended can keep its id until the next Sync, so the backend is asked as
        // well.
        if (source->main_.id != 0 && Backend().State(source->main_.id) != VoiceState::Stopped) {
            playing.push_back(VoiceJson(*source, source->main_.id, *source->main_.clip, 1.0f));
        }
        for (const auto& voice : source->oneShots_) {
            if (Backend().State(voice.id) != VoiceState::Stopped) {
                nlohmann::json entry = VoiceJson(*source, voice.id, *voice.clip, voice.volumeScale);
                // VoiceJson reports the source's own loop setting, which does not apply to a
                // one-shot.
                entry["loop"] = false;
                entry["oneShot"] = true;
                playing.push_back(std::move(entry));
            }
        }
    }
    return playing;
}

bool AudioSystem::Init(AudioBackendKind kind) {
    std::unique_ptr<AudioBackend> backend;
    if (kind == AudioBackendKind::Device) {
        std::string error;
        backend = OpenAlBackend::OpenDevice(error);
        if (!backend) {
            Log::Warning("audio: " + error + "; sounds are tracked but not heard");
        }
    }
    // Noted before the move below empties the pointer.
    const bool heard = backend != nullptr;
    ReplaceBackend(heard ? std::move(backend) : std::make_unique<NullAudioBackend>());
    // Adding replaces any earlier provider, so Init can be called repeatedly.
    StateRegistry::Add(kStateField, [] { return StateJson(); });
    return heard;
}

void AudioSystem::Shutdown() {
    // The voices go while the backend still exists. A later call to Backend makes a null one.
    DropAllVoices();
    S().backend.reset();
    StateRegistry::Remove(kStateField);
}

void AudioSystem::Reset() {
    // The volume is reset before Init, which hands it to the new backend. Registered sources and
    // listeners stay registered.
    S().masterVolume = 1.0f;
    S().paused = false;
    S().history.clear();
    S().playCount = 0;
    Init(AudioBackendKind::Null);
}

AudioBackend& AudioSystem::Backend() {
    if (!S().backend) {
        // Without a backend nothing plays, so there are no voices to drop; the caller may be starting one.
        S().backend = std::make_unique<NullAudioBackend>();
        S().backend->SetMasterGain(S().masterVolume);
    }
    return *S().backend;
}

const char* AudioSystem::backendName() { return Backend().name(); }

void AudioSystem::Update(float unscaledDeltaTime) {
    // The listener comes first because Sync positions sounds against it, and the backend advances
    // before Sync so that voices ending in this step are already seen as stopped. Negative time
    // counts as zero.
    S().listener = FindListener();
    Backend().Advance(std::max(unscaledDeltaTime, 0.0f));
    for (AudioSource* source : S().sources) {
        source->Sync();
    }
}

float AudioSystem::masterVolume() { return S().masterVolume; }

void AudioSystem::SetMasterVolume(float volume) {
    S().masterVolume = std::clamp(volume, 0.0f, 1.0f);
    Backend().SetMasterGain(S().masterVolume);
}

void AudioSystem::PauseAll() {
    S().paused = true;
    for (AudioSource* source : S().sources) {
        // Sources that ignore the pause keep playing; for the others the flag set above makes
        // Holds true.
        if (!source->ignoreListenerPause) {
            for (VoiceId id : source->VoiceIds()) {
                Backend().Pause(id);
            }
        }
    }
}

void AudioSystem::ResumeAll() {
    S().paused = false;
    for (AudioSource* source : S().sources) {
        // A source paused on its own stays paused when the global pause ends.
        if (!source->pausedHere_) {
            for (VoiceId id : source->VoiceIds()) {
                Backend().Resume(id);
            }
        }
    }
}

bool AudioSystem::paused() { return S().paused; }

bool AudioSystem::Holds(const AudioSource& source) { return S().paused && !source.ignoreListenerPause; }

bool AudioSystem::StartCapture(int frequency) {
    std::string error;
    auto backend = OpenAlBackend::OpenLoopback(frequency, error);
    // On failure the current backend and its voices are left untouched.
    if (!backend) {
        Log::Warning("audio: cannot capture the mix: " + error);
        return false;
    }
    ReplaceBackend(std::move(backend));
    return true;
}

AudioClipPtr AudioSystem::RenderCaptured(float seconds) {
    auto* loopback = dynamic_cast<OpenAlBackend*>(S().backend.get());
    // The same class also plays to a real device, so the type alone does not prove that a capture
    // is running.
    if (!loopback || std::string(loopback->name()) != "loopback") {
        Log::Error("audio: RenderCaptured needs StartCapture first");
        return nullptr;
    }
    // Half a second at 44100 Hz gives 22050 frames, each with a left and a right sample.
    const int frames = static_cast<int>(std::lround(std::max(seconds, 0.0f) * loopback->frequency()));
    return std::make_shared<AudioClip>("capture", loopback->Render(frames), 2, loopback->frequency());
}

void AudioSystem::Register(AudioSource& source) {
    // The flag keeps a source from being listed twice, which would sync and report it twice.
    if (!source.registered_) {
        S().sources.push_back(&source);
        source.registered_ = true;
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(S().sources, &source);
    source.registered_ = false;
}

void AudioSystem::Register(AudioListener& listener) {
    // Listeners carry no such flag, so the list itself is searched.
    if (std::find(S().listeners.begin(), S().listeners.end(), &listener) == S().listeners.end()) {
        S().listeners.push_back(&listener);
    }
}

void AudioSystem::Unregister(AudioListener& listener) { std::erase(S().listeners, &listener); }

// Turns a source's settings into what the backend plays. Volume and pitch are clamped here, so
// out-of-range settings do no harm, but volumeScale is applied as given. A 2D source skips the
// spatial part and keeps the zero direction.
VoiceParams AudioSystem::ParamsFor(const AudioSource& source, float volumeScale, bool loop) {
    VoiceParams params;
    params.pitch = std::clamp(source.pitch, 0.0f, AudioSource::kMaximumPitch);
    params.loop = loop;
    float gain = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f) * volumeScale;
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    // The position is read only for a living source whose object is in a scene; otherwise the
    // sound is treated as 2D.
    if (blend > 0.0f && source.IsAlive() && source.gameObject().scene()) {
        const ListenerPose& pose = S().listener;
        // The inverse rotation turns the world offset into the listener's own axes, as VoiceParams
        // expects.
        const glm::vec3 local = glm::inverse(pose.rotation) * (source.transform().position() - pose.position);
        const float distance = glm::length(local);
        // Fades between no attenuation and the full one: a blend of 0.5 with a distance gain of
        // 0.25 multiplies by 0.625.
        gain *= 1.0f + blend * (DistanceGain(source, distance) - 1.0f);
        params.direction = BlendedDirection(local, distance, blend);
    }
    params.gain = gain;
    return params;
}

void AudioSystem::RecordPlay(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot) {
    S().history.push_back({Time::unscaledTime(), clip.name(), ObjectPath(source.gameObject()),
                           source.volume * volumeScale, source.pitch, oneShot});
    // Only the newest kKeptPlays records remain, while playCount goes on counting, so "plays" can
    // exceed the length of "history".
    while (S().history.size() > kKeptPlays) {
        S().history.pop_front();
    }
    ++S().playCount;
}

nlohmann::json AudioSystem::StateJson() {
    return {{"backend", backendName()},
            {"masterVolume", S().masterVolume},
            {"paused", S().paused},
            {"playing", PlayingJson()},
            {"plays", S().playCount},
            {"history", HistoryJson()}};
}

}  // namespace engine
