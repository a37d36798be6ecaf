#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioClip.h"

namespace engine {

// Sounds of a folder by name ("coin_pickup_1" is <folder>/coin_pickup_1.wav, or .ogg where the build ships
// Ogg Vorbis, as the web build does), loaded once and kept.
class AudioClipLibrary {
public:
    explicit AudioClipLibrary(std::filesystem::path folder);

    // The content's sounds (<content>/sounds); follows a change of the content folder.
    static AudioClipLibrary& Content();

    // None, with one error logged per name, when the file is missing or unreadable.
    AudioClipPtr Get(const std::string& name);

    // The sound's file, or an empty path when the folder has none of that name.
    std::filesystem::path FileOf(const std::string& name) const;

    const std::filesystem::path& folder() const { return folder_; }

    // Off where nothing plays (headless): the files are still read and checked, the clips keep only their
    // lengths.
    static void SetLoadsSamples(bool load);

private:
    std::filesystem::path folder_;
    std::unordered_map<std::string, AudioClipPtr> clips_;  // a failed load is kept as none
};

}  // namespace engine
