#pragma once

namespace engine {

// How a looping tween starts its next loop:
// Restart jumps back to the start, Yoyo plays the loop backwards, Incremental
// continues from the end by the same change again.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
