#pragma once

namespace engine {

// Whether a ray cast or overlap test reports trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
