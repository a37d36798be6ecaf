#pragma once

namespace engine {

// How hard a body tries not to pass through thin colliders when it moves fast.
enum class CollisionDetectionMode {
    Discrete,              // contacts at the step positions only
    Continuous,            // the step's motion is swept against static colliders
    ContinuousDynamic,     // swept against static colliders and continuous bodies
    ContinuousSpeculative, // treated as ContinuousDynamic
};

}  // namespace engine
