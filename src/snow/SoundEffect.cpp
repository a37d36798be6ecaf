/*
 * Builds sound effects from JSON records and decides whether, which and how a clip plays. Read
 * fills an effect field by field and collects complaints instead of stopping at the first. Each
 * play call passes MayPlay, then picks an index, then Start hands the clip to a source from the
 * AudioManager. The last index, last play time and reset time carry over between calls, so one
 * play influences the next.
 */
#include "snow/SoundEffect.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "snow/AudioManager.h"

namespace {

using Json = nlohmann::json;

// Pairs the exact, case-sensitive spelling used in a record with its value.
template <typename T>
struct Choice {
    const char* name;
    T value;
};

constexpr std::array<Choice<SoundEffect::Mode>, 3> kModes{{
    {"Random", SoundEffect::Mode::Random},
    {"RandomNonLast", SoundEffect::Mode::RandomNonLast},
    {"SequentialAutoReset", SoundEffect::Mode::SequentialAutoReset},
}};

constexpr std::array<Choice<SoundEffect::ConcurrentLimit>, 3> kLimits{{
    {"None", SoundEffect::ConcurrentLimit::None},
    {"DontPlay", SoundEffect::ConcurrentLimit::DontPlay},
    {"RestartOldest", SoundEffect::ConcurrentLimit::RestartOldest},
}};

// Must name each field that Read handles; one left out here would be reported as unknown even
// though it was read.
constexpr std::array<const char*, 7> kFields{"volume", "minDelay", "concurrentLimit", "maxConcurrentSounds",
                                             "sequentialResetTime", "mode", "clips"};

// An effect record being read, and what is wrong with it so far.
struct Record {
    // These are references, so a Record must not outlive the call that made it. Both lists may be
    // the same vector.
    const Json& json;
    std::vector<std::string>& problems;
    std::vector<std::string>& lostClips;
};

void Problem(const Record& r, const std::string& field, const std::string& reason) {
    r.problems.push_back(field + ": " + reason);
}

// Null when the record lacks the field, which then keeps its default.
const Json* Field(const Record& r, const char* field) {
    const auto found = r.json.find(field);
    return found == r.json.end() ? nullptr : &*found;
}

// Every number of a record is a volume (0..1) or a time (0 up).
void ReadNumber(const Record& r, const char* field, float& out, bool atMostOne) {
    const Json* value = Field(r, field);
    if (!value) {
        return;
    }
    // The type test comes first because get<double>() throws on a value such as a string. A volume
    // of 1.5 is reported and `out` keeps its default.
    if (!value->is_number() || value->get<double>() < 0.0 || (atMostOne && value->get<double>() > 1.0)) {
        Problem(r, field, atMostOne ? "expected a number from 0 to 1" : "expected a number of at least 0");
        return;
    }
    out = value->get<float>();
}

void ReadCount(const Record& r, const char* field, int& out) {
    const Json* value = Field(r, field);
    if (!value) {
        return;
    }
    // The upper bound keeps the value well inside the range of int. A value written as 3.0 is
    // refused, as JSON parsing stores it as a float.
    if (!value->is_number_integer() || value->get<long long>() < 0 || value->get<long long>() > 1'000'000) {
        Problem(r, field, "expected a whole number from 0");
        return;
    }
    out = value->get<int>();
}

template <typename T, std::size_t N>
void ReadChoice(const Record& r, const char* field, const std::array<Choice<T>, N>& choices, T& out) {
    const Json* value = Field(r, field);
    if (!value) {
        return;
    }
    std::string names;
    // The names gathered along the way serve the error text, for example "None, DontPlay,
    // RestartOldest".
    for (const auto& choice : choices) {
        if (value->is_string() && value->get<std::string>() == choice.name) {
            out = choice.value;
            return;
        }
        names += (names.empty() ? "" : ", ") + std::string(choice.name);
    }
    Problem(r, field, "expected one of " + names);
}

void ReadClips(const Record& r, const char* field, std::vector<engine::AudioClipPtr>& out) {
    const Json* value = Field(r, field);
    if (!value) {
        return;
    }
    if (!value->is_array()) {
        Problem(r, field, "expected a list of sound names");
        return;
    }
    // A bad entry is reported by its place, such as "clips[2]", and the rest are still read.
    // Because it is left out, later clips move down one index in `out`.
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json& name = (*value)[i];
        const std::string place = std::string(field) + "[" + std::to_string(i) + "]";
        if (!name.is_string()) {
            Problem(r, place, "expected a sound name");
            continue;
        }
        std::string problem;
        if (engine::AudioClipPtr clip = SoundEffect::LoadClip(name.get<std::string>(), problem)) {
            out.push_back(std::move(clip));
        } else {
            r.lostClips.push_back(place + ": " + problem);
        }
    }
}

// A misspelt field would silently keep its default.
void RejectUnknownFields(const Record& r) {
    for (const auto& item : r.json.items()) {
        const std::string& key = item.key();
        if (std::find_if(kFields.begin(), kFields.end(), [&](const char* f) { return key == f; }) == kFields.end()) {
            Problem(r, key, "not a field of a sound effect");
        }
    }
}

std::uint64_t NextEffectId() {
    // Counts up from 1, so 0 is never handed out as an id.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

SoundEffect::SoundEffect(std::string name) : name(std::move(name)), id_(NextEffectId()) {}

// The result is never null: even a record of the wrong type yields an effect with defaults.
// Callers tell success by whether `problems` grew.
std::shared_ptr<SoundEffect> SoundEffect::Read(const nlohmann::json& record, std::string name,
                                               std::vector<std::string>& problems,
                                               std::vector<std::string>* lostClips) {
    auto effect = std::make_shared<SoundEffect>(std::move(name));
    if (!record.is_object()) {
        problems.push_back("expected a sound effect record");
        return effect;
    }
    // Without a separate list, clips that fail to load count as ordinary problems.
    Record r{record, problems, lostClips ? *lostClips : problems};
    ReadNumber(r, "volume", effect->volume, true);
    ReadNumber(r, "minDelay", effect->minDelay, false);
    ReadChoice(r, "concurrentLimit", kLimits, effect->concurrentLimit);
    ReadCount(r, "maxConcurrentSounds", effect->maxConcurrentSounds);
    ReadNumber(r, "sequentialResetTime", effect->sequentialResetTime, false);
    ReadChoice(r, "mode", kModes, effect->mode);
    ReadClips(r, "clips", effect->clips);
    RejectUnknownFields(r);
    return effect;
}

void SoundEffect::ReportLostClips(const std::string& effectName, const std::vector<std::string>& lostClips) {
    if (lostClips.empty()) {
        return;
    }
    std::string text;
    for (const std::string& lost : lostClips) {
        text += (text.empty() ? "" : "; ") + lost;
    }
    engine::Log::Error("sound effect " + effectName + ": " + text + "; only those clips stay silent");
}

engine::AudioClipPtr SoundEffect::LoadClip(const std::string& clipName, std::string& problem) {
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Content();
    // Looking for the file first separates a missing sound from one that exists but cannot be
    // read.
    if (library.FileOf(clipName).empty()) {
        problem = "no sound \"" + clipName + "\" in " + library.folder().string();
        return nullptr;
    }
    engine::AudioClipPtr clip = library.Get(clipName);  // logs why an existing file cannot be read
    if (!clip) {
        problem = "the sound \"" + clipName + "\" cannot be read";
    }
    return clip;
}

// A call that gets past the delay changes state, so ask once per intended play. Returning true
// also guarantees at least one clip, which ChooseIndex and the clamp in Play rely on.
bool SoundEffect::MayPlay() {
    if (clips.empty()) {
        engine::Log::Warning("Trying to play sound effect " + name + ", but no clips are assigned");
        return false;
    }
    const double now = engine::Time::time();
    // With a minDelay of 0.2, a play at 1.0 refuses one at 1.1 and allows one at 1.3.
    if (now < lastPlayTime + minDelay) {
        return false;
    }
    // Set before the concurrency test, so a play refused by that limit also starts a new delay.
    lastPlayTime = now;
    if (concurrentLimit == ConcurrentLimit::DontPlay) {
        const AudioManager* manager = AudioManager::Instance();
        return manager && manager->IsBelowConcurrentLimit(*this);
    }
    return true;
}

int SoundEffect::ChooseIndex() {
    const int count = static_cast<int>(clips.size());
    int index = engine::Random::Range(0, count);
    switch (mode) {
        case Mode::Random:
            break;
        case Mode::RandomNonLast:
            // Draws again until the clip differs from the last one. The count test matters: with a
            // single clip the loop would never end.
            while (count >= 2 && index == lastIndex) {
                index = engine::Random::Range(0, count);
            }
            break;
        case Mode::SequentialAutoReset: {
            // A quick series steps through the clips and stays on the last one.
            const double now = engine::Time::time();
            if (now >= nextResetTime) {
                lastIndex = -1;
            }
            // With three clips and a reset time of 0.5, plays at 0, 0.2, 0.4 and 0.6 after a reset
            // give 0, 1, 2 and 2. Each play moves the reset to 0.5 after itself, so the next play
            // from 1.1 on starts at 0 again.
            index = std::min(lastIndex + 1, count - 1);
            nextResetTime = now + sequentialResetTime;
            break;
        }
    }
    return index;
}

void SoundEffect::Start(int index, const Placement* placement3D) {
    // Stored even when there is no manager to play the clip. An index given to Play(int) lands
    // here too, so it affects the next RandomNonLast or sequential choice.
    lastIndex = index;
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        return;
    }
    engine::AudioSource& source =
        placement3D ? manager->GetFreeAudioSource3D(*this) : manager->GetFreeAudioSource(*this);
    if (placement3D) {
        source.transform().SetPosition(placement3D->position);
        source.pitch = placement3D->pitch;
    }
    // 2D sources sit on the pool's holder itself, so they are already at its origin.
    source.clip = clips[static_cast<std::size_t>(index)];
    // Fixed at the start of the sound: an effect volume of 0.5 with a sound volume of 0.8 plays at
    // 0.4.
    source.volume = volume * manager->GetSoundVolume();
    source.Play();
    manager->RecordPlay(*this, index, source.volume);
}

void SoundEffect::Play() {
    if (MayPlay()) {
        Start(ChooseIndex(), nullptr);
    }
}

void SoundEffect::Play(int index) {
    if (MayPlay()) {
        // Ignores the mode and pulls the index into range: with three clips, 7 plays clip 2 and -1
        // plays clip 0.
        Start(std::clamp(index, 0, static_cast<int>(clips.size()) - 1), nullptr);
    }
}

void SoundEffect::Play3D(const glm::vec3& position, float pitch) {
    if (MayPlay()) {
        // Lives on the stack, which is enough because Start uses the pointer only during the call.
        const Placement placement{position, pitch};
        Start(ChooseIndex(), &placement);
    }
}
