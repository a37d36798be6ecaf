#include "vehicle/UpgradeCarEffect.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

void UpgradeCarEffect::Update() {
    repeat_after_time -= engine::Time::deltaTime();
    if (repeat_after_time > 0.0f) {
        return;
    }
    repeat_after_time = 1.0f;
    if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) {
        // Stopping first makes Play start a fresh cycle; what is in the air finishes its life.
        particles->Stop();
        particles->Play();
    }
}
