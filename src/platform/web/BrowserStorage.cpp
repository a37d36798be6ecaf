/*
 * Copies the in-memory file system to IndexedDB one write at a time, folding calls made during a
 * write into a single follow-up.
 */
#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

namespace engine {

void BrowserStorage::Sync() {
    EM_ASM({
        var storage = Module.browserStorage || (Module.browserStorage = {inFlight: false, again: false, writes: 0});
        if (storage.inFlight) {
            storage.again = true;
            return;
        }
        var write = function() {
            storage.inFlight = true;
            // Cleared before the write starts, so a request arriving during it is kept and
            // triggers the next one.
            storage.again = false;
            FS.syncfs(false, function(error) {
                storage.inFlight = false;
                if (error) {
                    console.error("snowsweep: saving to IndexedDB failed: " + error);
                } else {
                    storage.writes++;
                }
                if (storage.again) write();
            });
        };
        write();
    });
}

}  // namespace engine
