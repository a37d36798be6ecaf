/*
 * Serves sounds by name from a cache, reading a WAV file only on the first request for a name.
 */
#include "platform/audio/AudioClipLibrary.h"

#include "platform/audio/WavFile.h"
#include "platform/log/Log.h"
#include "platform/resources/Paths.h"

namespace engine {

AudioClipLibrary::AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

AudioClipLibrary& AudioClipLibrary::Content() {
    static AudioClipLibrary library{Paths::ContentDir() / "sounds"};
    // The static is built on the first call only, so a changed content folder replaces the whole
    // library, cached clips included.
    if (const auto folder = Paths::ContentDir() / "sounds"; library.folder_ != folder) {
        library = AudioClipLibrary(folder);
    }
    return library;
}

AudioClipPtr AudioClipLibrary::Get(const std::string& name) {
    if (const auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    WavReadResult read = WavFile::Read(folder_ / (name + ".wav"));
    if (!read) {
        Log::Error("audio: cannot load the sound \"" + name + "\": " + read.error);
    }
    return clips_[name] = read.clip;
}

}  // namespace engine
