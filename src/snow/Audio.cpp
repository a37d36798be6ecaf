/*
 * Fills one sound effect per role and the music track from a JSON catalogue, then passes sound and
 * music switches on to the AudioManager. The table in Roles() drives reading, checking and
 * clearing alike. Load keeps two lists: a problem rejects the whole catalogue and clears
 * everything, while a lost clip is only logged. Awake loads the catalogue, and Start subscribes to
 * the switches before asking for their initial states.
 */
#include "snow/Audio.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "persistence/PersistentData.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/records/JsonText.h"
#include "platform/resources/FileBytes.h"
#include "platform/resources/Paths.h"
#include "platform/scene/SceneManager.h"
#include "snow/AudioManager.h"

namespace {

using Json = nlohmann::json;

// Serves the reverse check in ReadRoles, which looks for keys that no role claims.
bool IsRole(const std::string& name) {
    for (const Audio::Role& role : Audio::Roles()) {
        if (name == role.name) {
            return true;
        }
    }
    return false;
}

// The whole file as JSON, or none with the reason added to `problems`.
Json ReadJson(const std::filesystem::path& file, std::vector<std::string>& problems) {
    const std::optional<std::string> text = engine::FileBytes::Read(file);
    if (!text) {
        problems.push_back("cannot be opened");
        // The null document is never read: the entry in `problems` makes Load skip the contents.
        return nullptr;
    }
    Json document;
    std::string error;
    if (!engine::JsonText::Parse(*text, document, error)) {
        problems.push_back("is not valid JSON: " + error);
    }
    return document;
}

void CheckHeader(const Json& catalogue, std::vector<std::string>& problems) {
    const auto version = catalogue.find("version");
    // The integer test is needed besides the comparison, because JSON numbers compare by value and
    // 1.0 would equal 1.
    if (version == catalogue.end() || !version->is_number_integer() || *version != Audio::kCatalogueVersion) {
        problems.push_back("version: expected " + std::to_string(Audio::kCatalogueVersion));
    }
}

// Every role, each from its record in "effects". A sound that cannot be loaded goes to `lostClips`.
void ReadRoles(const Json& catalogue, Audio& into, std::vector<std::string>& problems,
               std::vector<std::string>& lostClips) {
    const auto effects = catalogue.find("effects");
    if (effects == catalogue.end() || !effects->is_object()) {
        problems.push_back("effects: expected an object of sound effects by role");
        return;
    }
    for (const Audio::Role& role : Audio::Roles()) {
        const auto record = effects->find(role.name);
        if (record == effects->end()) {
            problems.push_back(std::string("effects.") + role.name + ": missing");
            // Reading goes on after a gap, so one log line can name all the missing roles.
            continue;
        }
        std::vector<std::string> found;
        std::vector<std::string> lost;
        // The effect is stored before the catalogue is known to be good; Load undoes this with
        // Clear() if any problem turns up.
        into.*role.effect = SoundEffect::Read(*record, role.name, found, &lost);
        for (const std::string& problem : found) {
            problems.push_back(std::string("effects.") + role.name + "." + problem);
        }
        for (const std::string& problem : lost) {
            lostClips.push_back(std::string("effects.") + role.name + "." + problem);
        }
    }
    // The reverse check catches misspelt keys. A record named "uiclick" is reported twice:
    // "uiClick" as missing above, and "uiclick" as no role here.
    for (const auto& item : effects->items()) {
        if (!IsRole(item.key())) {
            problems.push_back("effects." + item.key() + ": not a role of the catalogue");
        }
    }
}

// The optional "music": {"clip", "volume", "loop"}.
Audio::MusicTrack ReadMusic(const Json& catalogue, std::vector<std::string>& problems,
                            std::vector<std::string>& lostClips) {
    Audio::MusicTrack track;
    const auto music = catalogue.find("music");
    if (music == catalogue.end()) {
        // Music is optional, so its absence adds no problem and the default track is returned.
        return track;
    }
    const Json clip = music->is_object() ? music->value("clip", Json()) : Json();
    if (!clip.is_string()) {
        problems.push_back("music.clip: expected a sound name");
        return track;
    }
    std::string problem;
    track.clip = SoundEffect::LoadClip(clip.get<std::string>(), problem);
    // There is no return here: volume and loop are still checked, and a lost clip alone does not
    // fail the load.
    if (!track.clip) {
        lostClips.push_back("music.clip: " + problem);
    }
    const Json volume = music->value("volume", Json(1.0));
    // Both ends of the range are accepted. The type test must come first, since get<double>()
    // throws on a string.
    if (!volume.is_number() || volume.get<double>() < 0.0 || volume.get<double>() > 1.0) {
        problems.push_back("music.volume: expected a number from 0 to 1");
    } else {
        track.volume = volume.get<float>();
    }
    const Json loop = music->value("loop", Json(true));
    // Only a JSON boolean passes; a 1 or "true" is a problem that rejects the catalogue.
    if (!loop.is_boolean()) {
        problems.push_back("music.loop: expected true or false");
    } else {
        track.loop = loop.get<bool>();
    }
    return track;
}

// The separator is added once there is text, so "a" and "b" give "a; b" and an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

}  // namespace

void Audio::MusicTrack::ApplyTo(engine::AudioSource& source) const {
    source.clip = clip;
    source.volume = volume;
    source.loop = loop;
    // Follows the clip, so a track without one never asks the source to play on awake.
    source.playOnAwake = clip != nullptr;
}

// Gives each role an effect object from construction on, before Load has run.
Audio::Audio() { Clear(); }

std::filesystem::path Audio::CataloguePath() { return engine::Paths::ContentDir() / "sounds" / "catalogue.json"; }

void Audio::Clear() {
    for (const Audio::Role& role : Audio::Roles()) {
        this->*role.effect = std::make_shared<SoundEffect>(role.name);
    }
    music = MusicTrack{};
}

bool Audio::Load(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    std::vector<std::string> lostClips;
    const Json catalogue = ReadJson(file, problems);
    // Asked only when reading succeeded; otherwise the null from ReadJson would add a second,
    // misleading message.
    if (problems.empty() && !catalogue.is_object()) {
        problems.push_back("expected an object with \"version\" and \"effects\"");
    }
    // All three steps run even when the version is wrong, so the log lists the problems of the
    // whole file at once.
    if (problems.empty()) {
        CheckHeader(catalogue, problems);
        ReadRoles(catalogue, *this, problems, lostClips);
        music = ReadMusic(catalogue, problems, lostClips);
    }
    if (!problems.empty()) {
        engine::Log::Error("sound catalogue " + file.string() + ": " + Joined(problems) +
                           "; the sound effects and the music stay silent");
        // Roles read before the problem was found are already in place; without this the catalogue
        // would stay half loaded.
        Clear();
        return false;
    }
    if (!lostClips.empty()) {
        // One bad file silences only its own clip: the other sounds and the music play on.
        engine::Log::Error("sound catalogue " + file.string() + ": " + Joined(lostClips) + "; only those sounds stay silent");
    }
    return true;
}

void Audio::Awake() { Load(CataloguePath()); }

void Audio::Start() {
    engine::Scenes().DontDestroyOnLoad(gameObject());
    // The manager is looked up at each event rather than captured, so a change that comes while
    // there is none is simply dropped.
    soundToken_ = PersistentData::OnSoundStateChanged.Subscribe([](bool on) {
        if (AudioManager* manager = AudioManager::Instance()) {
            manager->OnSoundStateChanged(on);
        }
    });
    musicToken_ = PersistentData::OnMusicStateChanged.Subscribe([](bool on) {
        if (AudioManager* manager = AudioManager::Instance()) {
            manager->OnMusicStateChanged(on);
        }
    });
    // Comes after both subscriptions, so that a state change raised by this call reaches the
    // handlers.
    PersistentData::LoadInitialStates();
}

void Audio::OnDestroy() {
    // Without these two calls the handlers would outlive this object, and a later Audio would add
    // a second pair, passing each change on twice.
    PersistentData::OnSoundStateChanged.Unsubscribe(soundToken_);
    PersistentData::OnMusicStateChanged.Unsubscribe(musicToken_);
    Singleton::OnDestroy();
}

// Built on the first call, which the constructor already makes through Clear(), and shared from
// then on. A role added here also needs a record in the catalogue file, or Load rejects the file
// and silences everything.
const std::vector<Audio::Role>& Audio::Roles() {
    static const std::vector<Role> roles{
        {"grassCut", &Audio::grassCut},
        {"carCrashDefault", &Audio::carCrashDefault},
        {"uiClick", &Audio::uiClick},
        {"carStart", &Audio::carStart},
        {"carLand", &Audio::carLand},
        {"win", &Audio::win},
        {"lose", &Audio::lose},
        {"shopCarLocked", &Audio::shopCarLocked},
        {"shopCarSelect", &Audio::shopCarSelect},
        {"podiumShow", &Audio::podiumShow},
        {"continueRepair1", &Audio::continueRepair1},
        {"continueRepair2", &Audio::continueRepair2},
        {"stageCompleted", &Audio::stageCompleted},
        {"finalStage", &Audio::finalStage},
        {"coinSpawn", &Audio::coinSpawn},
        {"coinBounce", &Audio::coinBounce},
        {"coinCounter", &Audio::coinCounter},
        {"snowmanSpawn", &Audio::snowmanSpawn},
        {"snowmanDestroyed", &Audio::snowmanDestroyed},
        {"carUnlock", &Audio::carUnlock},
        {"shopTileRandomJump", &Audio::shopTileRandomJump},
        {"upgradeSound", &Audio::upgradeSound},
        {"dailyRewardItemActive", &Audio::dailyRewardItemActive},
        {"dailyRewardCoinsX3", &Audio::dailyRewardCoinsX3},
    };
    return roles;
}
