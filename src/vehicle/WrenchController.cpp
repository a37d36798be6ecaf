/*
 * Swings the wrench in an endless loop of two tweens with a sound after each, started by onShow
 * and ended by onHide, which also puts the wrench back to its rest roll.
 */
#include "vehicle/WrenchController.h"

#include "platform/scene/Euler.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "snow/Audio.h"

namespace {

constexpr float kRestRoll = 50.0f;
constexpr float kSwungRoll = 130.0f;

engine::TweenHandle RollTo(engine::Transform& wrench, float roll, float duration, engine::Ease ease) {
    return engine::Tweens()
        .To([&wrench] { return wrench.localRotation(); }, [&wrench](const glm::quat& q) { wrench.SetLocalRotation(q); },
            engine::Euler::ToQuat({0.0f, 0.0f, roll}), duration)
        .SetEase(ease)
        .SetTarget(&wrench);
}

void PlaySound(SoundEffectPtr Audio::*sound) {
    Audio* audio = Audio::Instance();
    if (audio && audio->*sound) {
        (audio->*sound)->Play();
    }
}

}  // namespace

void WrenchController::onShow() {
    // Ends a loop that is still running, so a second onShow cannot stack two, and makes the swing
    // start from the rest roll of 50 degrees.
    onHide();
    engine::Transform& wrench = transform();
    engine::Tweens()
        .Sequence()
        .Append(RollTo(wrench, kSwungRoll, 0.45f, engine::Ease::OutSine))
        .AppendCallback([] { PlaySound(&Audio::continueRepair1); })
        .Append(RollTo(wrench, kRestRoll, 0.3f, engine::Ease::InOutSine))
        .AppendCallback([] { PlaySound(&Audio::continueRepair2); })
        .SetLoops(-1)
        .SetTag(ANIMATION_ID)
        .SetTarget(&wrench);
}

void WrenchController::onHide() {
    // Both kills come before the reset, or a live tween could overwrite the rest roll.
    engine::Tweens().KillByTag(ANIMATION_ID);
    engine::Tweens().KillByTarget(&transform());
    transform().SetLocalEulerAngles({0.0f, 0.0f, kRestRoll});
}
