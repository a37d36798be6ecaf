#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/FreshOnCopy.h"
#include "platform/scene/Component.h"

// Feedback for every cleared tuft: the snow-cut sound, and a haptic pulse at most once per `hapticDelay`
// of real time. A clearing pass removes dozens of tufts at once; the sound keeps itself in check with
// its own least delay and concurrency limit.
class GrassCutHaptic : public engine::Behaviour<GrassCutHaptic> {
public:
    std::int32_t hapticStrength = 0;
    float hapticDelay = 0.1f;  // seconds between two pulses
    double lastEmit = 0.0;     // real time of the last pulse

    void Handle_OnGrassDestroyed(const glm::vec3& position);

protected:
    void Start() override;

private:
    // The snow field's handler holds this weakly: either side may go first.
    engine::FreshOnCopy<std::shared_ptr<GrassCutHaptic*>> self_;
};
