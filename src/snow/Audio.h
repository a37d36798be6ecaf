#pragma once
#include <filesystem>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/events/Event.h"
#include "snow/SoundEffect.h"
#include "util/Singleton.h"

namespace engine {
class AudioSource;
}  // namespace engine

// The game's sound effects by role, read from the sound catalogue (content/sounds/catalogue.json) when
// it is created. Every role always holds an effect: an unreadable catalogue leaves them all without
// clips, so playing one only warns. It also hooks the audio manager to the sound and music switches.
class Audio : public Singleton<Audio> {
public:
    static constexpr std::string_view kTypeName = "Audio";
    struct Role {
        const char* name;
        std::shared_ptr<SoundEffect> Audio::*effect;
    };
    // Every role with the catalogue name it is read from.
    static const std::vector<Role>& Roles();
    static constexpr int kCatalogueVersion = 1;

    // The music the main camera plays.
    struct MusicTrack {
        engine::AudioClipPtr clip;
        float volume = 1.0f;
        bool loop = true;

        // Sets the source up to play the track from when it is enabled.
        void ApplyTo(engine::AudioSource& source) const;
    };

    // The snow-cut sound of the current snow look. The catalogue's is that of the first look; the snow
    // theme puts its own here when it is applied.
    SoundEffectPtr grassCut;
    SoundEffectPtr carCrashDefault;
    SoundEffectPtr uiClick;
    SoundEffectPtr carStart;
    SoundEffectPtr carLand;
    SoundEffectPtr win;
    SoundEffectPtr lose;
    SoundEffectPtr shopCarLocked;
    SoundEffectPtr shopCarSelect;
    SoundEffectPtr podiumShow;
    SoundEffectPtr continueRepair1;
    SoundEffectPtr continueRepair2;
    SoundEffectPtr stageCompleted;
    SoundEffectPtr finalStage;
    SoundEffectPtr coinSpawn;
    SoundEffectPtr coinBounce;
    SoundEffectPtr coinCounter;
    SoundEffectPtr snowmanSpawn;
    SoundEffectPtr snowmanDestroyed;
    SoundEffectPtr carUnlock;
    SoundEffectPtr shopTileRandomJump;
    SoundEffectPtr upgradeSound;
    SoundEffectPtr dailyRewardItemActive;
    SoundEffectPtr dailyRewardCoinsX3;

    MusicTrack music;

    Audio();

    static std::filesystem::path CataloguePath();
    // Replaces every role from the catalogue file. False, with one error naming the file and every
    // problem, when it is unreadable or malformed; the roles are then empty. A named sound whose file is
    // missing or unreadable is one error too, but leaves only that clip out (and the music, for its clip).
    bool Load(const std::filesystem::path& file);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Clear();

    engine::Event<bool>::Token soundToken_ = 0;
    engine::Event<bool>::Token musicToken_ = 0;
};
