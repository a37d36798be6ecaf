/*
 * Start subscribes to the first GrassController it finds, and the field's event then drives the
 * handler below for each removed tuft.
 */
#include "snow/GrassCutHaptic.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "snow/Audio.h"
#include "snow/GrassController.h"
#include "snow/HapticFeedback.h"

void GrassCutHaptic::Start() {
    auto* field = engine::Scenes().FindFirstObjectOfType<GrassController>();
    if (!field) {
        engine::Log::Warning("GrassCutHaptic on \"" + gameObject().name() +
                             "\": no GrassController in the loaded scenes; cleared snow gives no feedback");
        return;
    }
    *self_ = std::make_shared<GrassCutHaptic*>(this);
    field->OnGrassDestroyed.Subscribe([self = std::weak_ptr<GrassCutHaptic*>(*self_)](glm::vec3 position) {
        if (auto alive = self.lock()) {
            (*alive)->Handle_OnGrassDestroyed(position);
        }
    });
}

void GrassCutHaptic::Handle_OnGrassDestroyed(const glm::vec3& /*position*/) {
    const double now = engine::Time::realtimeSinceStartup();
    // With a delay of 0.1, a pulse at 5.00 blocks one at 5.05 and lets one at 5.11 through. A
    // blocked call leaves lastEmit alone, so steady clearing keeps pulsing.
    if (now > lastEmit + hapticDelay) {
        lastEmit = now;
        HapticFeedback::Emit(hapticStrength);
    }
    if (Audio* audio = Audio::Instance()) {
        audio->grassCut->Play();
    }
}
