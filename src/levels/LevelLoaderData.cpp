/*
 * Loads the stage templates from seven content folders into lists, then finds single stages in
 * them or draws random ones to build levels. LoadInLevels has to run first, since the lookups and
 * the generator read what it filled. Generation works on copies of the lists: a drawn template
 * leaves the copy and the catalogue stays whole for the next level. Stored losses and the last
 * single-stage difficulty influence the draw, so the same index can give different levels.
 */
#include "levels/LevelLoaderData.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "persistence/PremadeLevelsHolder.h"
#include "levels/Stage.h"
#include "persistence/PersistentData.h"
#include "persistence/VessaConfigAccess.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/records/JsonRecord.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "util/BMUtils.h"

namespace {

// Indexed by Difficulty, so the order must follow the enum values. The same index becomes the
// number in front of a stage's name.
constexpr const char* FOLDER_NAMES[LevelLoaderData::DIFFICULTY_COUNT] = {
    "0Easy", "1Medium", "2Hard", "3NonGenerator", "20LaterEasyStages", "21LaterHardStages", "30SpecialStages",
};

// The list an identifier belongs to, by the identifier ranges of the lists.
LevelLoaderData::Difficulty ListOfId(std::int32_t id) {
    struct Range {
        std::int32_t from;
        std::int32_t below;
        LevelLoaderData::Difficulty list;
    };
    constexpr std::int32_t LOWEST = std::numeric_limits<std::int32_t>::min();
    // The first match wins, so the ranges starting at LOWEST act as rising upper limits: 150 fails
    // the test below 100 and lands in MEDIUM, and a negative identifier lands in EASY. Identifiers
    // from 1000 to 1999, from 2200 to 2999 and from 3200 up match nothing and throw.
    constexpr Range RANGES[] = {
        {LOWEST, 100, LevelLoaderData::EASY},          {LOWEST, 200, LevelLoaderData::MEDIUM},
        {LOWEST, 300, LevelLoaderData::HARD},          {LOWEST, 1000, LevelLoaderData::NON_GENERATOR},
        {2000, 2100, LevelLoaderData::LATER_EASY},     {2100, 2200, LevelLoaderData::LATER_HARD},
        {3000, 3200, LevelLoaderData::SPECIAL_STAGES},
    };
    for (const Range& range : RANGES) {
        if (id >= range.from && id < range.below) {
            return range.list;
        }
    }
    throw std::out_of_range("no stage list holds the identifier " + std::to_string(id));
}

Stage* StageOf(const engine::GameObject* stageTemplate) {
    return stageTemplate ? stageTemplate->GetComponent<Stage>() : nullptr;
}

// Stages do not repeat within a level until a pool is down to its last template.
engine::GameObject* Extract(LevelLoaderData::Templates& pool) { return BMUtils::ExtractRandomValue(pool, true); }

}  // namespace

std::string LevelLoaderData::Folder(Difficulty d) { return std::string(STAGES_FOLDER) + "/" + FOLDER_NAMES[d]; }

// Reuses the switch of the const overload. Casting const away is valid because this overload is
// called on a non-const object.
LevelLoaderData::Templates& LevelLoaderData::List(Difficulty d) {
    return const_cast<Templates&>(static_cast<const LevelLoaderData&>(*this).List(d));
}

const LevelLoaderData::Templates& LevelLoaderData::List(Difficulty d) const {
    switch (d) {
        case MEDIUM: return MediumStages;
        case HARD: return HardStages;
        case NON_GENERATOR: return NonGenerator;
        case LATER_EASY: return LaterEasyStages;
        case LATER_HARD: return LaterHardStages;
        case SPECIAL_STAGES: return SpecialStages;
        case EASY: break;
    }
    // EASY arrives here through its break, and so would a value outside the enum.
    return EasyStages;
}

void LevelLoaderData::LoadInLevels() {
    for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
        LoadFolder(static_cast<Difficulty>(d), List(static_cast<Difficulty>(d)));
    }
    NameStages();
    // The lock leaves both premade lists as they are; the stage lists above are loaded and named
    // either way.
    if (LockOutPremadeLevels) {
        return;
    }
    // Cleared because the loop appends; a second load would otherwise double the entries.
    PremadeLevels.clear();
    for (const PremadeLevelSimple& premade : VessaConfigAccess::GetPremadeLevels()) {
        PremadeLevels.push_back({.stageIds = premade.stageIds});
    }
    SpecialPremadeLevels = VessaConfigAccess::GetSpecialPremadeLevels();
}

// A file of the folder that is not a stage cannot be played; it is reported and left out.
void LevelLoaderData::LoadFolder(Difficulty d, Templates& into) {
    // Emptied first so that loading again does not repeat templates. What gets in has a Stage
    // component, which the lookups rely on when they use StageOf without a null test.
    into.clear();
    const std::string folder = Folder(d);
    for (engine::GameObject* stageTemplate : engine::Resources::LoadAll(folder)) {
        if (!StageOf(stageTemplate)) {
            engine::Log::Error("stage template \"" + stageTemplate->name() + "\" in the content folder \"" + folder +
                               "\" has no Stage component; it is left out");
            continue;
        }
        into.push_back(stageTemplate);
    }
}

void LevelLoaderData::NameStages() {
    for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
        for (engine::GameObject* stageTemplate : List(static_cast<Difficulty>(d))) {
            if (Stage* stage = StageOf(stageTemplate)) {
                // Gives names such as "1:Bridge" for an object Bridge in the medium list.
                // GetStageByName takes this form apart, so the two must change together.
                stage->StageName = std::to_string(d) + ":" + stageTemplate->name();
                stage->difficulty = static_cast<Difficulty>(d);
            }
        }
    }
}

engine::GameObject* LevelLoaderData::GetStageByID(std::int32_t id) const {
    // Searches just the list that the identifier's range points to: a stage with identifier 150
    // filed in the hard folder would not be found.
    for (engine::GameObject* stageTemplate : List(ListOfId(id))) {
        if (StageOf(stageTemplate)->ID == id) {
            return stageTemplate;
        }
    }
    return nullptr;
}

engine::GameObject* LevelLoaderData::GetStageByName(const std::string& stageName) const {
    const std::size_t colon = stageName.find(':');
    if (colon == std::string::npos) {
        return nullptr;
    }
    int d = -1;
    const char* first = stageName.data();
    const char* last = first + colon;
    const auto [end, error] = std::from_chars(first, last, d);
    // The whole text before the first colon must be a number: "1x:Bridge" stops short of the colon
    // and ":Bridge" has no digits, so both give null.
    if (error != std::errc() || end != last || d < 0 || d >= DIFFICULTY_COUNT) {
        return nullptr;
    }
    for (engine::GameObject* stageTemplate : List(static_cast<Difficulty>(d))) {
        if (StageOf(stageTemplate)->StageName == stageName) {
            return stageTemplate;
        }
    }
    return nullptr;
}

engine::GameObject* LevelLoaderData::GetRandomStageByDifficulty(std::int32_t d) const {
    // Zero, negative and too large values fall back to the easy list; 7 is already past the last
    // one.
    const Templates& list = d >= 1 && d < DIFFICULTY_COUNT ? List(static_cast<Difficulty>(d)) : EasyStages;
    if (list.empty()) {
        return nullptr;
    }
    // The upper bound of Range is exclusive, so the size itself is never used as an index.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Indexes 0 and 1 give 2 stages, 2 to 5 give 3, and 6 to 9 give 4, before the clamp to max: index
// 7 with a max of 2 gives 2. The max must be at least 1, because std::clamp is undefined when its
// lower bound exceeds the upper.
int LevelLoaderData::StageCount(std::int32_t level, int max) {
    int raw = 2;
    if (level >= 10) {
        // With a max of 5 the draw is 3, 4 or 5. Below 4 there is no range to draw from, so max is
        // taken directly.
        raw = max < 4 ? max : engine::Random::Range(3, max + 1);
    } else if (level >= 6) {
        raw = 4;
    } else if (level >= 2) {
        raw = 3;
    }
    return std::clamp(raw, 1, max);
}

// Both conditions must hold, so a player whose stored losses reach the threshold gets medium
// stages in place of hard ones until the count drops.
bool LevelLoaderData::HardStagesAllowed(std::int32_t level) {
    return level >= VessaConfigAccess::GetHardStageStartPoint() &&
           PersistentData::LoadLossesLastStage() < VessaConfigAccess::GetDifficultyChangeThreshold();
}

LevelLoaderData::Pools LevelLoaderData::MakePools(std::int32_t level) const {
    // Copies the lists, so Extract can remove templates without emptying the catalogue.
    Pools pools{EasyStages, MediumStages, HardStages};
    if (level >= laterEasyStagesFrom) {
        pools.easy.insert(pools.easy.end(), LaterEasyStages.begin(), LaterEasyStages.end());
    }
    if (level >= laterHardStagesFrom) {
        pools.hard.insert(pools.hard.end(), LaterHardStages.begin(), LaterHardStages.end());
    }
    return pools;
}

// Easy first, medium second (hard one time in four in a level of three), easy third in longer
// levels, and hard (or medium) last.
LevelLoaderData::Templates* LevelLoaderData::PoolForPosition(Pools& pools, int position, int count, bool hardAllowed) {
    if (position == 0) {
        return &pools.easy;
    }
    if (position == 1 && count == 3 && hardAllowed) {
        // Chooses between pointers, so the later draw removes the template from the level's own
        // pool and not from a copy.
        return BMUtils::WeightedRandom<Templates*>({&pools.medium, &pools.hard}, {0.75f, 0.25f});
    }
    // Tested before the rule for the last position, though the two cannot meet: here count is
    // above 3, so position 2 is not last. With hard stages allowed, five positions give easy,
    // medium, easy, medium, hard.
    if (position == 2 && count > 3) {
        return &pools.easy;
    }
    if (position == count - 1 && count >= 3) {
        return hardAllowed ? &pools.hard : &pools.medium;
    }
    return &pools.medium;
}

// Difficulties count from one here: 1 easy, 2 medium, 3 hard. After 1 or 2 comes 2 or 3, after 3
// comes 1 or 2, and any other stored value starts at 1. The choice is saved at once, so each call
// shifts the next one.
engine::GameObject* LevelLoaderData::SingleStage(Pools& pools) {
    const std::int32_t last = PersistentData::LoadLastLevelDifficulty();
    std::int32_t chosen = 1;
    if (last == 1 || last == 2) {
        chosen = BMUtils::WeightedRandom<std::int32_t>({2, 3}, {0.5f, 0.5f});
    } else if (last == 3) {
        chosen = BMUtils::WeightedRandom<std::int32_t>({1, 2}, {0.5f, 0.5f});
    }
    Templates& pool = chosen == 3 ? pools.hard : (chosen == 2 ? pools.medium : pools.easy);
    PersistentData::SaveLastLevelDifficulty(chosen);
    return Extract(pool);
}

LevelLoaderData::Templates LevelLoaderData::GenerateLevel(std::int32_t level) const {
    const int count = StageCount(level, VessaConfigAccess::GetMaxStageCount());
    Pools pools = MakePools(level);
    if (count == 1) {
        return {SingleStage(pools)};
    }
    // Decided once per level, so all positions follow the same answer.
    const bool hardAllowed = HardStagesAllowed(level);
    Templates stages;
    for (int position = 0; position < count; ++position) {
        stages.push_back(Extract(*PoolForPosition(pools, position, count, hardAllowed)));
    }
    LogGenerated(stages);
    return stages;
}

LevelLoaderData::Templates LevelLoaderData::GenerateSpecialLevel(std::int32_t) const {
    // One copy serves the whole loop, which is what keeps the drawn stages from repeating.
    Templates pool = SpecialStages;
    Templates stages;
    for (int i = 0; i < VessaConfigAccess::GetSpecialLevelLength(); ++i) {
        stages.push_back(Extract(pool));
    }
    return stages;
}

void LevelLoaderData::LogGenerated(const Templates& stages) {
    std::string text = "Generated stages: [ ";
    for (const engine::GameObject* stageTemplate : stages) {
        const Stage* stage = StageOf(stageTemplate);
        // A null entry is logged as "(none)", so logging does not fail on it.
        text += (stage ? stage->StageName : std::string("(none)")) + " ";
    }
    engine::Log::Message(text + "]");
}

void LevelLoaderData::PrintOutPremadeStagesJSON() const {
    // Writes the normal premade list; the special one is not included.
    engine::Log::Message(engine::JsonRecord::Write(PremadeLevelsHolder{PremadeLevels}));
}
