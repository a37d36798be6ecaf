#pragma once
#include <cstdint>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/Event.h"
#include "platform/tween/TweenHandle.h"
#include "util/Singleton.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

class SoundEffect;

// The sources sound effects play on, the global sound and music volumes, the music player and its
// temporary fade. The pools live on the "AUDIO_SOURCES" child of the main camera: 2D sources on the
// holder itself, 3D ones each on a child of it.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    static constexpr const char* kHolderName = "AUDIO_SOURCES";
    static constexpr float kMusicFadeSeconds = 0.2f;
    static constexpr std::size_t kKeptPlays = 64;  // recent plays in the driver's state

    engine::AudioSource* music = nullptr;  // the main camera's audio source unless set
    engine::GameObject* sourcesGO = nullptr;
    std::vector<engine::AudioSource*> audioSources;
    std::vector<engine::AudioSource*> audioSources3D;
    // The effect each pooled source last played, by the effect's id.
    std::unordered_map<const engine::AudioSource*, std::uint64_t> sourceEffectMap;
    engine::TweenHandle stopMusicTween;
    engine::TweenHandle startMusicTween;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    float defaultMusicVolume = 1.0f;
    float musicFadeVolume = 1.0f;

    float FinalMusicVolume() const { return musicVolume * musicFadeVolume; }
    float GetSoundVolume() const { return soundVolume; }

    engine::AudioSource& GetFreeAudioSource(const SoundEffect& effect);
    engine::AudioSource& GetFreeAudioSource3D(const SoundEffect& effect);
    bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
    // The first of the effect's sources that is idle, else the one furthest into its clip; none when the
    // effect has no source.
    engine::AudioSource* GetOldestSource(const SoundEffect& effect) const;

    // Sound switch: affects the sounds started afterwards.
    void OnSoundStateChanged(bool state);
    // Music switch: applies to the music at once.
    void OnMusicStateChanged(bool state);
    // Lowers the music for `duration` seconds of real time (it comes back while the game is paused too).
    void FadeOutMusicTemporarily(float duration);

    // What a sound effect played, for the driver's state.
    void RecordPlay(const SoundEffect& effect, int clipIndex, float volume);
    nlohmann::json StateJson() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::AudioSource& GetFreeSource(const SoundEffect& effect, std::vector<engine::AudioSource*>& pool, bool spatial);
    engine::AudioSource& CreateSource(bool spatial);
    engine::GameObject& Holder();
    engine::GameObject& FindOrCreateHolder();
    void AdoptMusicSource();
    void ApplyMusicVolume();
    engine::TweenHandle FadeMusicTo(float volume, float delay);
    void OnSceneLoaded();
    void OnSceneUnloading(const engine::Scene& scene);

    engine::Event<engine::Scene&>::Token loadedToken_ = 0;
    engine::Event<engine::Scene&>::Token unloadingToken_ = 0;
    std::deque<nlohmann::json> plays_;
    std::int64_t playCount_ = 0;
};
