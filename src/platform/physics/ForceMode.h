#pragma once

namespace engine {

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // newtons over the next step, mass matters
    Impulse,         // an instant change of momentum, mass matters
    VelocityChange,  // an instant change of velocity, mass ignored
    Acceleration,    // an acceleration over the next step, mass ignored
};

}  // namespace engine
