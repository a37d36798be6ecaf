#pragma once

namespace engine {

// The player's data folder on the web lives in memory and is mirrored to the browser's IndexedDB
// (the page mounts it and loads it before the game starts). Built with emscripten only.
class BrowserStorage {
public:
    // Starts writing the folder to IndexedDB; while a write is in flight, one more follows it, so the
    // last change always lands and a closed tab loses at most the write in flight.
    static void Sync();
};

}  // namespace engine
