/*
 * Crossfades looping sounds from the car's turn state. Start claims one audio source per clip, and
 * Update then runs each frame: a car that is not driving is faded out, otherwise the loops are
 * kept running, turn time is counted up or down, and that time sets pitch, tyre volume and which
 * loop is heard. Volume fades run as tweens, with one Fade record per loop so that a new fade
 * replaces the old one.
 */
#include "vehicle/CarAudio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "snow/AudioManager.h"
#include "vehicle/Car.h"

void CarAudio::Awake() {
    if (!car) {
        car = gameObject().GetComponent<Car>();
    }
}

void CarAudio::RemapReferences(const engine::ObjectMap& map) { car = map.Remap(car); }

// The camera's source that already holds the clip (a previous car left it there), or a new one.
engine::AudioSource& CarAudio::SourceFor(const engine::AudioClipPtr& clip) {
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject& holder = camera ? camera->gameObject() : gameObject();
    for (engine::AudioSource* source : holder.GetComponents<engine::AudioSource>()) {
        // Matching is by clip, so the three clips have to differ or two loops would share one
        // source.
        if (source->clip == clip) {
            return *source;
        }
    }
    return holder.AddComponent<engine::AudioSource>();
}

void CarAudio::Start() {
    engineSource = &SourceFor(EngineSound);
    engineSource->clip = EngineSound;
    // A reused source may still be playing; stopping it lets StartLoops see it as idle and fade it
    // in.
    engineSource->Stop();
    engineSource->playOnAwake = false;
    engineSource->loop = true;

    tireSource = &SourceFor(TireSound);
    tireSource->clip = TireSound;
    tireSource->loop = true;
    tireSource->volume = 0.0f;
    // The tyre loop runs from here on, and later code only moves its volume.
    tireSource->Play();

    redlineSource = &SourceFor(EngineRedlineSound);
    redlineSource->clip = EngineRedlineSound;
    redlineSource->Stop();
    redlineSource->loop = true;
    redlineSource->volume = 0.0f;
}

void CarAudio::Update() {
    AudioManager* manager = AudioManager::Instance();
    if (!car || !engineSource || !manager || manager->GetSoundVolume() <= 0.0f) {
        return;
    }
    // A car that is not driving only goes quiet; it never starts its loops again.
    if (!car->started || car->dead || car->finished) {
        Quieten();
        return;
    }
    StartLoops();
    TrackTurn(car->turnSpeed);
    FollowTurnTime();
    // Stored last, because TrackTurn finds the start and end of a turn by comparing with the
    // previous frame's value.
    lastTurn = car->turnSpeed;
}

void CarAudio::StartLoops() {
    if (!engineSource->isPlaying()) {
        engineSource->Play();
        FadeTo(*engineSource, *engineFade_, EngineVolumeMultiplier * kEngineStartVolume, kEngineStartFadeSeconds);
    }
    if (!redlineSource->isPlaying()) {
        redlineSource->Play();
    }
}

void CarAudio::Quieten() {
    // Called every frame while the car is not driving; the stopping flag keeps the fade from
    // restarting each time.
    if (engineSource->isPlaying() && !engineFade_->stopping) {
        FadeTo(*engineSource, *engineFade_, 0.0f, kFadeOutSeconds, true);
    }
    if (redlineSource->isPlaying() && !redlineFade_->stopping) {
        FadeTo(*redlineSource, *redlineFade_, 0.0f, kFadeOutSeconds, true);
    }
    tireSource->volume = 0.0f;
}

void CarAudio::TrackTurn(float turn) {
    if (turn != 0.0f && lastTurn == 0.0f) {
        timeSinceTurnStart = 0.0f;
        turning = true;
    } else if (turn == 0.0f && lastTurn != 0.0f) {
        turning = false;
        if (timeSinceTurnStart > TimeToRedline) {
            // Caps the countdown: after a 3 s turn with TimeToRedline at 1, the time falls back
            // from 1, so the engine loop returns in this same frame.
            timeSinceTurnStart = TimeToRedline;
            if (blowoffSound) {
                blowoffSound->Play();
            }
        }
        engineSource->clip = EngineSound;
    }
    const float dt = engine::Time::deltaTime();
    timeSinceTurnStart = turning ? timeSinceTurnStart + dt : std::max(0.0f, timeSinceTurnStart - dt);
}

void CarAudio::FollowTurnTime() {
    const float r = timeSinceTurnStart / TimeToRedline;
    if (r > 1.0f) {
        if (!redlineHeard_) {
            SwitchLoops(true);
        }
        return;
    }
    if (redlineHeard_) {
        SwitchLoops(false);
    }
    // With TimeToRedline at 1, half a second of turning gives pitch 2.25 and tyre volume 0.5;
    // pitch peaks at 3.
    engineSource->pitch = DEFAULT_ENGINE_PITCH + DEFAULT_ENGINE_PITCH * r;
    tireSource->volume = r;
}

// Once per hand-over, so each fade runs its whole length.
void CarAudio::SwitchLoops(bool toRedline) {
    FadeTo(*redlineSource, *redlineFade_, toRedline ? EngineVolumeMultiplier : 0.0f,
           toRedline ? kFadeInSeconds : kFadeOutSeconds);
    FadeTo(*engineSource, *engineFade_, toRedline ? 0.0f : EngineVolumeMultiplier,
           toRedline ? kFadeOutSeconds : kFadeInSeconds);
    redlineHeard_ = toRedline;
}

void CarAudio::FadeTo(engine::AudioSource& source, Fade& fade, float volume, float seconds, bool stopAtEnd) {
    // Two tweens writing the same volume would fight, so the earlier one goes first.
    fade.tween.Kill();
    fade.stopping = stopAtEnd;
    engine::AudioSource* target = &source;
    fade.tween = engine::Tweens()
                     .To([target] { return target->volume; }, [target](const float& v) { target->volume = v; }, volume,
                         seconds)
                     .SetTarget(this);
    if (stopAtEnd) {
        // The callback holds the source by pointer and the fade by reference, so both must outlive
        // the tween.
        fade.tween.OnComplete([target, &fade] {
            target->Stop();
            fade.stopping = false;
        });
    }
}
