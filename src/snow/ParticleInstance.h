#pragma once

namespace engine {
class ParticleSystem;
}

// One effect of the snow burst: the particle system to emit from and how many particles per tuft.
struct ParticleInstance {
    engine::ParticleSystem* ps = nullptr;
    // 0 plays a fresh copy of the effect at the tuft instead of emitting.
    int emitAmount = 0;
};
