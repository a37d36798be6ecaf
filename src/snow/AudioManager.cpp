/*
 * Hands out audio sources for sound effects from a 2D and a 3D pool, and sets the volume of one
 * music source. A request reuses an idle source or adds one under the holder, and the map notes
 * its effect, which the concurrency checks count. The pools hold plain pointers, so scene events
 * drop them and the holder is looked up again. Music volume is the switch's value times a fade
 * factor, so each can change without the other.
 */
#include "snow/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "snow/SoundEffect.h"

namespace {

constexpr float kMusicVolumeTolerance = 0.01f;

engine::GameObject* MainCameraObject() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? &camera->gameObject() : nullptr;
}

}  // namespace

void AudioManager::Awake() {
    sourcesGO = &FindOrCreateHolder();
    loadedToken_ = engine::Scenes().sceneLoaded.Subscribe([this](engine::Scene&) { OnSceneLoaded(); });
    unloadingToken_ = engine::Scenes().sceneUnloading.Subscribe([this](engine::Scene& s) { OnSceneUnloading(s); });
}

void AudioManager::Start() { AdoptMusicSource(); }

void AudioManager::OnDestroy() {
    engine::Scenes().sceneLoaded.Unsubscribe(loadedToken_);
    engine::Scenes().sceneUnloading.Unsubscribe(unloadingToken_);
    Singleton::OnDestroy();
}

// Under the main camera; without one (a scene that has none yet) under the manager itself.
engine::GameObject& AudioManager::FindOrCreateHolder() {
    engine::GameObject* camera = MainCameraObject();
    engine::GameObject& parent = camera ? *camera : gameObject();
    // Only a live child counts: a destroyed holder still in the list must not be handed out again.
    for (const auto& child : parent.children()) {
        if (child->IsAlive() && child->name() == kHolderName) {
            return *child;
        }
    }
    return parent.CreateChild(kHolderName);
}

engine::GameObject& AudioManager::Holder() {
    // Unloading the holder's scene clears the pointer, so the next source created looks the holder
    // up again.
    if (!sourcesGO) {
        sourcesGO = &FindOrCreateHolder();
    }
    return *sourcesGO;
}

void AudioManager::OnSceneLoaded() {
    engine::GameObject* previous = sourcesGO;
    // The old holder may be destroyed below, so the pointers to its sources are dropped first.
    audioSources.clear();
    audioSources3D.clear();
    sourceEffectMap.clear();
    sourcesGO = &FindOrCreateHolder();
    if (previous && previous != sourcesGO) {
        previous->scene()->Destroy(*previous);  // a stand-in holder from before the camera came
    }
    if (!music) {
        AdoptMusicSource();
    }
}

// The camera and everything on it go with its scene; nothing may point there afterwards.
void AudioManager::OnSceneUnloading(const engine::Scene& scene) {
    // Music and holder are checked apart because music may be set to a source in another scene,
    // which then stays set.
    if (music && music->gameObject().scene() == &scene) {
        music = nullptr;
    }
    if (sourcesGO && sourcesGO->scene() == &scene) {
        sourcesGO = nullptr;
        audioSources.clear();
        audioSources3D.clear();
        sourceEffectMap.clear();
    }
}

void AudioManager::AdoptMusicSource() {
    if (!music) {
        engine::GameObject* camera = MainCameraObject();
        music = camera ? camera->GetComponent<engine::AudioSource>() : nullptr;
    }
    if (!music) {
        return;
    }
    // The source's own volume becomes the default before ApplyMusicVolume writes over it. With a
    // source at 0.4 and musicVolume at 1, musicVolume drops to 0.4; a musicVolume of 0 means
    // switched off and stays 0.
    defaultMusicVolume = music->volume;
    if (musicVolume > 0.0f && std::abs(musicVolume - defaultMusicVolume) > kMusicVolumeTolerance) {
        musicVolume = defaultMusicVolume;
    }
    ApplyMusicVolume();
}

void AudioManager::ApplyMusicVolume() {
    if (music) {
        music->volume = FinalMusicVolume();
    }
}

engine::AudioSource& AudioManager::GetFreeAudioSource(const SoundEffect& effect) {
    return GetFreeSource(effect, audioSources, false);
}

engine::AudioSource& AudioManager::GetFreeAudioSource3D(const SoundEffect& effect) {
    return GetFreeSource(effect, audioSources3D, true);
}

engine::AudioSource& AudioManager::GetFreeSource(const SoundEffect& effect, std::vector<engine::AudioSource*>& pool,
                                                 bool spatial) {
    // At the limit, a RestartOldest effect gets back one of its own sources. Other limit modes get
    // a source even then, so a caller that wants to refuse must ask IsBelowConcurrentLimit first.
    if (effect.concurrentLimit == SoundEffect::ConcurrentLimit::RestartOldest && !IsBelowConcurrentLimit(effect)) {
        if (engine::AudioSource* oldest = GetOldestSource(effect)) {
            return *oldest;
        }
    }
    const auto idle = std::find_if(pool.begin(), pool.end(), [](const engine::AudioSource* s) { return !s->isPlaying(); });
    engine::AudioSource& source = idle != pool.end() ? **idle : *pool.emplace_back(&CreateSource(spatial));
    source.volume = soundVolume;
    sourceEffectMap[&source] = effect.id();
    return source;
}

engine::AudioSource& AudioManager::CreateSource(bool spatial) {
    if (!spatial) {
        return Holder().AddComponent<engine::AudioSource>();
    }
    auto& source = Holder().CreateChild("AudioSource3D").AddComponent<engine::AudioSource>();
    source.spatialBlend = 1.0f;
    return source;
}

bool AudioManager::IsBelowConcurrentLimit(const SoundEffect& effect) const {
    // Zero means no limit. With a limit of 2, the second playing source brings the count to 2 and
    // ends the search. Idle sources still mapped to the effect do not count.
    if (effect.maxConcurrentSounds == 0) {
        return true;
    }
    int playing = 0;
    for (const auto& [source, played] : sourceEffectMap) {
        if (played == effect.id() && source->isPlaying() && ++playing >= effect.maxConcurrentSounds) {
            return false;
        }
    }
    return true;
}

engine::AudioSource* AudioManager::GetOldestSource(const SoundEffect& effect) const {
    engine::AudioSource* oldest = nullptr;
    // Pool order, so "the first idle one" does not depend on the map's hashing.
    for (const auto* pool : {&audioSources, &audioSources3D}) {
        for (engine::AudioSource* source : *pool) {
            const auto mapped = sourceEffectMap.find(source);
            if (mapped == sourceEffectMap.end() || mapped->second != effect.id()) {
                continue;
            }
            if (!source->isPlaying()) {
                return source;
            }
            // Compares positions in the clips, not start times. Sources at 0.4, 1.2 and 1.2
            // seconds give the second, as a tie keeps the earlier one.
            if (!oldest || source->time() > oldest->time()) {
                oldest = source;
            }
        }
    }
    return oldest;
}

void AudioManager::OnSoundStateChanged(bool state) { soundVolume = state ? 1.0f : 0.0f; }

void AudioManager::OnMusicStateChanged(bool state) {
    // Leaves the fade factor alone: switching on with a default of 0.4 halfway through a fade
    // gives 0.4 x 0.5 = 0.2.
    musicVolume = state ? defaultMusicVolume : 0.0f;
    ApplyMusicVolume();
}

void AudioManager::FadeOutMusicTemporarily(float duration) {
    // Both old tweens go first, or an earlier call's return would raise the music during this one.
    // The delay counts from the call: with a duration of 3, the music is down at 0.2 s, starts
    // back at 3 s and is full at 3.2 s.
    stopMusicTween.Kill();
    startMusicTween.Kill();
    stopMusicTween = FadeMusicTo(0.0f, 0.0f);
    startMusicTween = FadeMusicTo(1.0f, duration);
}

// Real time, so the music comes back while the game clock stands still.
engine::TweenHandle AudioManager::FadeMusicTo(float volume, float delay) {
    return engine::Tweens()
            .To([this] { return musicFadeVolume; },
                [this](const float& v) {
                    musicFadeVolume = v;
                    ApplyMusicVolume();
                },
                volume, kMusicFadeSeconds)
            .SetDelay(delay)
            .SetRealTime(true)
            .SetTarget(this);
}

void AudioManager::RecordPlay(const SoundEffect& effect, int clipIndex, float volume) {
    plays_.push_back({{"name", effect.name}, {"clip", clipIndex}, {"volume", volume}, {"time", engine::Time::time()}});
    // Drops the oldest entries beyond 64 while the count keeps growing: after 100 plays the list
    // holds 64 and playCount_ is 100.
    while (plays_.size() > kKeptPlays) {
        plays_.pop_front();
    }
    ++playCount_;
}

nlohmann::json AudioManager::StateJson() const {
    return {{"soundVolume", soundVolume},
            {"musicVolume", musicVolume},
            {"musicFadeVolume", musicFadeVolume},
            {"finalMusicVolume", FinalMusicVolume()},
            {"plays", plays_},
            {"playCount", playCount_}};
}
