/*
 * Finds sounds by name in a folder, reads them as WAV or Ogg Vorbis and caches the result,
 * failures included. One shared library serves the content folder, and one global switch decides
 * whether samples are kept.
 */
#include "platform/audio/AudioClipLibrary.h"

#include "platform/audio/VorbisFile.h"
#include "platform/audio/WavFile.h"
#include "platform/log/Log.h"
#include "platform/resources/Paths.h"

namespace engine {

AudioClipLibrary::AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

AudioClipLibrary& AudioClipLibrary::Content() {
    static AudioClipLibrary library{Paths::ContentDir() / "sounds"};
    // A changed content folder replaces the whole library, so clips cached from the old one are
    // not returned for the same names.
    if (const auto folder = Paths::ContentDir() / "sounds"; library.folder_ != folder) {
        library = AudioClipLibrary(folder);
    }
    return library;
}

namespace {

bool& LoadsSamples() {
    static bool loads = true;
    return loads;
}

}  // namespace

// Affects later loads only; clips already cached stay as they are.
void AudioClipLibrary::SetLoadsSamples(bool load) { LoadsSamples() = load; }

AudioClipPtr AudioClipLibrary::Get(const std::string& name) {
    if (const auto found = clips_.find(name); found != clips_.end()) {
        return found->second;
    }
    const auto file = FileOf(name);
    // A name with no file has an empty extension and so goes to the WAV reader, with the path it
    // would have had.
    WavReadResult read = file.extension() == ".ogg" ? VorbisFile::Read(file, LoadsSamples())
                                                    : WavFile::Read(folder_ / (name + ".wav"), LoadsSamples());
    if (!read) {
        Log::Error("audio: cannot load the sound \"" + name + "\": " + read.error);
    }
    return clips_[name] = read.clip;
}

std::filesystem::path AudioClipLibrary::FileOf(const std::string& name) const {
    std::error_code ec;
    for (const char* extension : {".wav", ".ogg"}) {
        if (auto file = folder_ / (name + extension); std::filesystem::is_regular_file(file, ec)) {
            return file;
        }
    }
    return {};
}

}  // namespace engine
