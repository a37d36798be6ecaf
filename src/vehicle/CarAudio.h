#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "snow/SoundEffect.h"

class Car;
namespace engine {
class AudioSource;
}  // namespace engine

// The car's engine, tyre and engine-redline loops, driven by how long it has been turning: the engine
// climbs in pitch through a turn, hands over to the redline loop past `TimeToRedline`, and blows off
// when such a turn is let go. The loops play from the main camera, so they are heard the same wherever
// the car is.
class CarAudio : public engine::Behaviour<CarAudio> {
public:
    static constexpr float DEFAULT_ENGINE_PITCH = 1.5f;
    static constexpr float kEngineStartVolume = 0.75f;  // of EngineVolumeMultiplier
    static constexpr float kEngineStartFadeSeconds = 0.5f;
    static constexpr float kFadeInSeconds = 0.05f;
    static constexpr float kFadeOutSeconds = 0.15f;

    engine::AudioClipPtr EngineSound;
    engine::AudioClipPtr TireSound;
    engine::AudioClipPtr EngineRedlineSound;
    SoundEffectPtr crashSound;    // optional; the player falls back to the catalogue's
    SoundEffectPtr blowoffSound;  // optional
    Car* car = nullptr;           // the Car on this object unless set

    engine::AudioSource* engineSource = nullptr;
    engine::AudioSource* tireSource = nullptr;
    engine::AudioSource* redlineSource = nullptr;

    float TimeToRedline = 1.0f;
    float EngineVolumeMultiplier = 1.0f;
    float lastTurn = 0.0f;
    float timeSinceTurnStart = 0.0f;  // counts down again after a turn
    bool turning = false;

    void RemapReferences(const engine::ObjectMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The volume animation running on one loop.
    struct Fade {
        engine::TweenHandle tween;
        bool stopping = false;  // fading out to stop
    };

    engine::AudioSource& SourceFor(const engine::AudioClipPtr& clip);
    void StartLoops();
    void Quieten();
    void TrackTurn(float turn);
    void FollowTurnTime();
    void FadeTo(engine::AudioSource& source, Fade& fade, float volume, float seconds, bool stopAtEnd = false);
    void SwitchLoops(bool toRedline);

    // A copy animates nothing yet.
    engine::FreshOnCopy<Fade> engineFade_;
    engine::FreshOnCopy<Fade> redlineFade_;
    bool redlineHeard_ = false;  // which of engine and redline loops the last hand-over made audible
};
