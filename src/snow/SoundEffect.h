#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"

// A one-shot sound of the game: a few interchangeable clips with a volume, a least time between plays,
// a rule for choosing the clip and one for too many plays at once. It plays on a pooled source that
// the AudioManager hands out. Effects are shared data: every holder of the same effect shares its
// play history.
class SoundEffect {
public:
    enum class Mode { Random = 0, RandomNonLast = 1, SequentialAutoReset = 2 };
    enum class ConcurrentLimit {
        None = 0,          // no limit
        DontPlay = 1,      // skip the new play
        RestartOldest = 2  // reuse the effect's longest-playing source
    };

    std::string name;  // the asset's name, for logs and the driver's state
    float volume = 1.0f;
    float minDelay = 0.0f;  // seconds of game time between two plays
    ConcurrentLimit concurrentLimit = ConcurrentLimit::None;
    int maxConcurrentSounds = 1;  // 0: unlimited
    float sequentialResetTime = 1.0f;
    Mode mode = Mode::Random;
    std::vector<engine::AudioClipPtr> clips;

    int lastIndex = -1;
    double nextResetTime = 0.0;
    double lastPlayTime = 0.0;

    explicit SoundEffect(std::string name = {});
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // Unique for the life of the program, so a freed effect's address never stands for a new one.
    std::uint64_t id() const { return id_; }

    // A clip chosen by `mode`, heard the same everywhere.
    void Play();
    // The clip at `index`, clamped into the clips present.
    void Play(int index);
    // A clip chosen by `mode`, from a world position and at a pitch.
    void Play3D(const glm::vec3& position, float pitch);

    // An effect from its content record ({"volume", "minDelay", "concurrentLimit", "maxConcurrentSounds",
    // "sequentialResetTime", "mode", "clips"}; absent fields keep their defaults). Every problem is added
    // to `problems` as "field: reason"; the effect is only usable when none was added. With `lostClips`, a
    // named sound whose file is missing or unreadable goes there instead: the effect plays its other clips.
    static std::shared_ptr<SoundEffect> Read(const nlohmann::json& record, std::string name,
                                             std::vector<std::string>& problems,
                                             std::vector<std::string>* lostClips = nullptr);
    // One error naming the effect and the clips `Read` left out, when there are any.
    static void ReportLostClips(const std::string& effectName, const std::vector<std::string>& lostClips);
    // A content sound by name; none, with the reason in `problem`, when it is missing or unreadable.
    static engine::AudioClipPtr LoadClip(const std::string& clipName, std::string& problem);

private:
    struct Placement {
        glm::vec3 position{0.0f};
        float pitch = 1.0f;
    };

    // The checks every play passes first: clips present, least delay, the DontPlay limit.
    bool MayPlay();
    int ChooseIndex();
    void Start(int index, const Placement* placement3D);

    std::uint64_t id_;
};

using SoundEffectPtr = std::shared_ptr<SoundEffect>;
