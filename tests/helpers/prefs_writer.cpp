// Writes steps into the preference store at the given path until killed (or COUNT steps are
// done), printing "wrote <step>" and flushing after each step has been committed. A step is its
// text and the step counter, saved together.
#include <cstdio>
#include <cstdlib>

#include "../support/PrefsWriterFormat.h"
#include "platform/prefs/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: prefs_writer STORE_PATH [COUNT]\n");
        return 2;
    }
    engine::SqlitePreferenceStore store(argv[1]);
    if (!store.Saving()) {
        std::fprintf(stderr, "prefs_writer: no file store at %s\n", argv[1]);
        return 3;
    }
    long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;
    for (long step = 0; count < 0 || step < count; ++step) {
        const bool saved = store.Transaction([&] {
            store.SetString(prefs_writer::Key(step), prefs_writer::Value(step));
            store.SetInt(prefs_writer::kStepsKey, static_cast<int>(step + 1));
        });
        if (!saved) {
            std::fprintf(stderr, "prefs_writer: write %ld failed\n", step);
            return 4;
        }
        std::printf("wrote %ld\n", step);
        std::fflush(stdout);
    }
    return 0;
}
