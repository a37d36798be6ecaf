/*
 * Checks the stage catalogue in two halves. The first fixture fills the lists with hand-built
 * templates and tests stage counts, lookups and the choice of stages for normal, single-stage and
 * challenge levels. The second writes stage files into a scratch folder and loads the catalogue
 * from them. Generation is random, so the tests compare sets of outcomes over many runs, or allow
 * a tolerance. Remote values and stored preferences also steer the generator, so a test that
 * relies on one writes it before generating.
 */
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/GamePrefabTypes.h"
#include "levels/LevelLoaderData.h"
#include "levels/Stage.h"
#include "persistence/PersistentData.h"
#include "platform/random/Random.h"
#include "platform/resources/Paths.h"
#include "platform/resources/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace {

using D = LevelLoaderData;

// Holds a catalogue that starts empty. Each test adds just the templates it needs, so the pools
// the generator draws from are known exactly.
class LevelLoaderDataTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // A fixed seed makes the random draws repeat from run to run, which keeps the statistical
        // checks below from failing now and then.
        engine::Random::Seed(7);
    }

    // Builds a template with a Stage of the given ID, appends it to the chosen list and returns a
    // pointer the test can compare with later. The ID is not checked against the list, so a test
    // can misfile a stage on purpose. NameStages runs again after each addition, because lookups
    // by name rely on the stored name, such as "1:MyStage".
    engine::GameObject* Add(D::Difficulty list, const std::string& name, int id) {
        auto stage = engine::GameObject::CreateTemplate(name);
        stage->AddComponent<Stage>().ID = id;
        engine::GameObject* raw = stage.get();
        data.List(list).push_back(raw);
        owned_.push_back(std::move(stage));
        data.NameStages();
        return raw;
    }
    // Two templates in each of the generator's lists.
    void FillGeneratorLists() {
        // The first IDs lie in the ranges that belong to each list, and the second template takes
        // the next number: E1 is 1 and E2 is 2, LH1 is 2100 and LH2 is 2101.
        for (auto [list, prefix, id] : {std::tuple{D::EASY, "E", 1}, std::tuple{D::MEDIUM, "M", 100},
                                        std::tuple{D::HARD, "H", 200}, std::tuple{D::LATER_EASY, "LE", 2000},
                                        std::tuple{D::LATER_HARD, "LH", 2100}}) {
            Add(list, std::string(prefix) + "1", id);
            Add(list, std::string(prefix) + "2", id + 1);
        }
    }
    // Reads the list a stage came from. The template must have a Stage component, as the result of
    // GetComponent is used without a check.
    static D::Difficulty DifficultyOf(const engine::GameObject* stage) { return stage->GetComponent<Stage>()->difficulty; }
    // How often each list fills each position over many generations of `level`.
    std::vector<std::map<D::Difficulty, int>> PositionLists(int level, int runs) {
        std::vector<std::map<D::Difficulty, int>> counts;
        for (int run = 0; run < runs; ++run) {
            const auto stages = data.GenerateLevel(level);
            // Levels can differ in length between runs. Taking the larger size means the vector
            // never shrinks, so counts gathered from an earlier, longer level are kept.
            counts.resize(std::max(counts.size(), stages.size()));
            for (std::size_t i = 0; i < stages.size(); ++i) {
                // A list seen for the first time at this position starts from zero, since the map
                // creates the entry on access. Lists that never appear read as zero in the same
                // way.
                ++counts[i][DifficultyOf(stages[i])];
            }
        }
        return counts;
    }

    D data;

private:
    // Keeps the templates alive for the whole test, because the catalogue's lists hold plain
    // pointers to them.
    std::vector<std::unique_ptr<engine::GameObject>> owned_;
};

TEST_F(LevelLoaderDataTest, StageCountFollowsTheLevelIndexWithinTheRemoteMaximum) {
    struct Case {
        int level;
        int max;
        int count;
    };
    // Below level 10 the count is fixed by the index: 2 up to level 1, 3 at levels 2 and 5, 4 at
    // levels 6 and 9. The maximum then caps it, so level 7 with a maximum of 3 gives 3 instead of
    // 4. From level 10 the count is drawn from 3 to the maximum; a maximum of 3 leaves one choice,
    // and a maximum of 2 wins over the lower bound.
    for (const Case& c : {Case{-3, 10, 2}, Case{0, 10, 2}, Case{1, 10, 2}, Case{2, 10, 3}, Case{5, 10, 3},
                          Case{6, 10, 4}, Case{9, 10, 4}, Case{10, 3, 3}, Case{25, 2, 2}, Case{7, 3, 3},
                          Case{0, 1, 1}, Case{8, 1, 1}}) {
        EXPECT_EQ(D::StageCount(c.level, c.max), c.count) << "level " << c.level << " max " << c.max;
    }
    std::set<int> seen;
    // With eight possible counts, 400 draws give about 50 of each, so a missing value would mean a
    // wrong range and not bad luck. Comparing whole sets also catches a value below 3 or above 10.
    for (int i = 0; i < 400; ++i) {
        seen.insert(D::StageCount(12, 10));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10})) << "uniform from 3 to the maximum";
}

TEST_F(LevelLoaderDataTest, LookupByIdentifierChoosesTheListByRange) {
    const auto* easy = Add(D::EASY, "Easy", 5);
    const auto* premade = Add(D::NON_GENERATOR, "Tutorial", 300);
    const auto* laterHard = Add(D::LATER_HARD, "Late", 2150);
    const auto* special = Add(D::SPECIAL_STAGES, "Challenge", 3010);
    Add(D::MEDIUM, "Misfiled", 5);  // in the wrong list for its identifier: never found by it
    // Two stages carry the ID 5. The easy one is returned because the ID picks the list before any
    // stage is looked at.
    EXPECT_EQ(data.GetStageByID(5), easy);
    EXPECT_EQ(data.GetStageByID(300), premade);
    EXPECT_EQ(data.GetStageByID(2150), laterHard);
    EXPECT_EQ(data.GetStageByID(3010), special);
    EXPECT_EQ(data.GetStageByID(6), nullptr) << "in range, but no such stage";
    // No stage carries 150 either, and an ID inside a range gives null for that, not an exception.
    EXPECT_EQ(data.GetStageByID(150), nullptr);
    // These IDs belong to no list: two lie below the later stages, two between the later and the
    // special stages, and two beyond the special ones. They throw, which lets a caller tell an
    // impossible ID from a stage that is merely absent.
    for (int outside : {1000, 1999, 2200, 2999, 3200, 100000}) {
        EXPECT_THROW(data.GetStageByID(outside), std::out_of_range) << outside;
    }
}

TEST_F(LevelLoaderDataTest, LookupByStoredNameNeedsTheListNumberAndTheWholeName) {
    const auto* stage = Add(D::MEDIUM, "MyStage", 100);
    Add(D::SPECIAL_STAGES, "Odd:Name", 3000);
    // The prefix is the number of the list: 1 for medium here, 6 for the special stages below.
    EXPECT_EQ(stage->GetComponent<Stage>()->StageName, "1:MyStage");
    EXPECT_EQ(data.GetStageByName("1:MyStage"), stage);
    EXPECT_NE(data.GetStageByName("6:Odd:Name"), nullptr) << "only the first colon separates the list";
    // The prefix must be written exactly as NameStages writes it, so a leading zero, a space or a
    // sign is refused although it could be read as a number. The rest must match in full and in
    // case, and a correct name under another list's number is not found.
    for (const char* name : {"MyStage", "7:MyStage", "x:MyStage", ":MyStage", "-1:MyStage", "01:MyStage", "1 :MyStage",
                             "0:MyStage", "1:mystage", "1:MyStage2", ""}) {
        EXPECT_EQ(data.GetStageByName(name), nullptr) << name;
    }
}

TEST_F(LevelLoaderDataTest, GeneratedLevelsTakeTheirPoolsByPosition) {
    FillGeneratorLists();
    // The maximum is above four, so it does not shorten the levels made here.
    SetRemote({{"max_stage_count", 10}});
    // Level 8 has four stages; no hard stages before level 11.
    const auto stages = data.GenerateLevel(8);
    ASSERT_EQ(stages.size(), 4u);
    EXPECT_EQ(DifficultyOf(stages[0]), D::EASY);
    EXPECT_EQ(DifficultyOf(stages[1]), D::MEDIUM);
    EXPECT_EQ(DifficultyOf(stages[2]), D::EASY);
    EXPECT_EQ(DifficultyOf(stages[3]), D::MEDIUM);
    // Positions 0 and 2 both draw from the easy pool, which holds two templates, so the second
    // draw has to take the other one.
    EXPECT_NE(stages[0], stages[2]) << "no repeat while the pool has more";
    const auto two = data.GenerateLevel(0);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(DifficultyOf(two[0]), D::EASY);
    EXPECT_EQ(DifficultyOf(two[1]), D::MEDIUM);
}

TEST_F(LevelLoaderDataTest, HardStagesComeFromLevelElevenUnlessThePreviousLevelWasLostOften) {
    FillGeneratorLists();
    SetRemote({{"max_stage_count", 3}});
    // A maximum of 3 makes the draw from 3 to 3, so all 400 levels have three stages and position
    // 2 is the last in each.
    auto counts = PositionLists(11, 400);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[2][D::HARD], 400) << "the last of three is hard";
    // One in four of 400 runs is 100, with a standard deviation of about 8.7. The margin of 30 is
    // therefore some three and a half deviations wide.
    EXPECT_NEAR(counts[1][D::HARD], 100, 30) << "the second is hard one time in four";
    EXPECT_EQ(counts[1][D::HARD] + counts[1][D::MEDIUM], 400);

    EXPECT_EQ(PositionLists(10, 50)[2][D::MEDIUM], 50) << "not before level eleven";

    for (int loss = 0; loss < 3; ++loss) {
        PersistentData::IncrementThisStageLosses();
    }
    // Losses are counted for the level being played and become those of the previous level only by
    // this move. The generator looks at the previous level, so the three increments need it to
    // have an effect.
    PersistentData::MoveThisStageLosses();
    counts = PositionLists(11, 100);
    EXPECT_EQ(counts[1][D::HARD] + counts[2][D::HARD], 0) << "three losses last level: nothing hard";
}

TEST_F(LevelLoaderDataTest, LaterStagesJoinTheEasyPoolFromFifteenAndTheHardPoolFromThirty) {
    FillGeneratorLists();
    SetRemote({{"max_stage_count", 3}});
    // Collects the lists that supply the first and the last stage over 200 levels. The first
    // position shows what is in the easy pool, the last what is in the hard pool.
    const auto firstLists = [this](int level) {
        std::set<D::Difficulty> first, last;
        for (int run = 0; run < 200; ++run) {
            const auto stages = data.GenerateLevel(level);
            first.insert(DifficultyOf(stages.front()));
            last.insert(DifficultyOf(stages.back()));
        }
        return std::pair{first, last};
    };
    // Each pair of levels sits on both sides of a threshold: 14 and 15 for the easy pool, 29 and
    // 30 for the hard one. The later list joins the earlier one and does not replace it, so both
    // must turn up.
    EXPECT_EQ(firstLists(14).first, (std::set<D::Difficulty>{D::EASY}));
    EXPECT_EQ(firstLists(15).first, (std::set<D::Difficulty>{D::EASY, D::LATER_EASY}));
    EXPECT_EQ(firstLists(29).second, (std::set<D::Difficulty>{D::HARD}));
    EXPECT_EQ(firstLists(30).second, (std::set<D::Difficulty>{D::HARD, D::LATER_HARD}));
}

TEST_F(LevelLoaderDataTest, APoolOfOneGivesItsStageAgain) {
    auto* easy = Add(D::EASY, "OnlyEasy", 1);
    auto* medium = Add(D::MEDIUM, "OnlyMedium", 100);
    Add(D::HARD, "H1", 200);
    SetRemote({{"max_stage_count", 10}});
    // Level 9 has four stages, while each pool has one template. The rule against repeats gives
    // way here, so the level keeps its full length. The hard stage stays out, as the level is
    // below eleven.
    EXPECT_EQ(data.GenerateLevel(9), (D::Templates{easy, medium, easy, medium}));
}

TEST_F(LevelLoaderDataTest, SingleStageLevelsAlternateEasierAndHarderStages) {
    FillGeneratorLists();
    struct Case {
        int lastDifficulty;
        std::set<int> next;
    };
    // After an easy or a medium level the next is medium or hard; after a hard one it is easy or
    // medium. Two easy or two hard levels therefore never follow each other.
    for (const Case& c : {Case{1, {2, 3}}, Case{2, {2, 3}}, Case{3, {1, 2}}}) {
        std::set<int> seen;
        for (int run = 0; run < 100; ++run) {
            // Generating a level overwrites the stored difficulty, so it is put back before each
            // run. Otherwise a run would continue from the result of the one before.
            PersistentData::SaveLastLevelDifficulty(c.lastDifficulty);
            const auto stages = data.GenerateLevel(40);
            ASSERT_EQ(stages.size(), 1u);
            const int stored = PersistentData::LoadLastLevelDifficulty();
            seen.insert(stored);
            const D::Difficulty list = DifficultyOf(stages[0]);
            // The stored values 1, 2 and 3 stand for easy, medium and hard. Level 40 is past both
            // thresholds, so the later lists are accepted beside the easy and the hard one.
            const bool matches = stored == 1 ? (list == D::EASY || list == D::LATER_EASY)
                                             : stored == 2 ? list == D::MEDIUM : (list == D::HARD || list == D::LATER_HARD);
            EXPECT_TRUE(matches) << "stored " << stored << " list " << list;
        }
        EXPECT_EQ(seen, c.next) << "after " << c.lastDifficulty;
    }
    for (int stored : {0, 7}) {
        // Written under the key directly, the values 0 and 7 reach the generator without passing
        // through the save function.
        engine::Prefs().SetInt(PersistentData::DATA_LAST_LEVEL_DIFFICULTY, stored);
        const D::Difficulty list = DifficultyOf(data.GenerateLevel(40)[0]);
        EXPECT_TRUE(list == D::EASY || list == D::LATER_EASY) << "any other value picks easy: " << stored;
        EXPECT_EQ(PersistentData::LoadLastLevelDifficulty(), 1);
    }
}

TEST_F(LevelLoaderDataTest, ChallengeLevelsDrawTheirLengthFromTheSpecialStages) {
    Add(D::SPECIAL_STAGES, "S1", 3000);
    Add(D::SPECIAL_STAGES, "S2", 3001);
    Add(D::SPECIAL_STAGES, "S3", 3002);
    SetRemote({{"special_level_length", 3}});
    const auto stages = data.GenerateSpecialLevel(0);
    ASSERT_EQ(stages.size(), 3u);
    // The set drops duplicates, so a size of three means three different stages. With three
    // templates and a length of three, each is used once.
    EXPECT_EQ(std::set<const engine::GameObject*>(stages.begin(), stages.end()).size(), 3u);
}

// The catalogue from stage files: malformed files and files without a stage are named and left out.
class CatalogueFilesTest : public GameDataTest {
protected:
    // The content folder is switched before the resources are unloaded, so later loads read the
    // scratch folder and not what was loaded from the previous one. The old path is saved first
    // for TearDown to restore.
    void SetUp() override {
        GameDataTest::SetUp();
        GamePrefabTypes::Register();
        previous_ = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(content.Path());
        engine::Resources::UnloadAll();
    }
    // Unloads what came from the scratch folder before the old path returns, so that no later test
    // meets these stages.
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(previous_);
        GameDataTest::TearDown();
    }
    // Writes a stage file with two children, SpawnPoint and Ground, so a test can use the default
    // spawn point or name the other. The component text and the name are pasted in as they are, so
    // both must already be valid inside JSON.
    void WriteStage(const std::string& folder, const std::string& name, const std::string& components) {
        content.Write("Stages/" + folder + "/" + name + ".json",
                      R"({"format": "snowsweep.prefab", "version": 1, "object": {"name": ")" + name +
                          R"(", "components": [)" + components +
                          R"(], "children": [{"name": "SpawnPoint", "position": [0, 0.6, -10]}, {"name": "Ground"}]}})");
    }

    ScratchFolder content;
    std::filesystem::path previous_;
};

TEST_F(CatalogueFilesTest, StagesAreLoadedNamedAndSortedAndBrokenFilesLeftOut) {
    WriteStage("0Easy", "Meadow", R"({"type": "Stage", "ID": 4})");
    WriteStage("0Easy", "NoId", R"({"type": "Stage"})");
    WriteStage("0Easy", "BadPath", R"({"type": "Stage", "ID": 5, "spawnPoint": "Nowhere"})");
    WriteStage("0Easy", "NotAStage", R"({"type": "Obstacle"})");
    WriteStage("1Medium", "Ridge", R"({"type": "Stage", "ID": 120, "spawnPoint": "Ground"})");
    content.Write("Stages/2Hard/Broken.json", "{ not json");
    SetRemote({{"premade_levels", R"({"premades": [{"stageIds": [4, 120], "snowType": 3}]})"}});
    // The capture has to exist before the load, since the messages about the broken files are
    // written during it.
    LogCapture log;
    D data;
    data.LoadInLevels();

    // Of the four files in the easy folder only Meadow survives: one lacks its ID, one names a
    // spawn point that is not there, and one has no Stage. A bad file costs only itself, not the
    // rest of its folder.
    ASSERT_EQ(data.EasyStages.size(), 1u);
    ASSERT_EQ(data.MediumStages.size(), 1u);
    EXPECT_TRUE(data.HardStages.empty());
    const Stage* meadow = data.EasyStages[0]->GetComponent<Stage>();
    EXPECT_EQ(meadow->StageName, "0:Meadow");
    EXPECT_EQ(meadow->difficulty, D::EASY);
    const Stage* ridge = data.MediumStages[0]->GetComponent<Stage>();
    EXPECT_EQ(ridge->StageName, "1:Ridge");
    ASSERT_NE(ridge->spawnPoint, nullptr);
    EXPECT_EQ(ridge->spawnPoint->name(), "Ground") << "the named spawn point, not the default";
    EXPECT_TRUE(log.Contains("NoId.json") && log.Contains(".ID: missing")) << "file and field";
    EXPECT_TRUE(log.Contains("BadPath.json") && log.Contains("spawnPoint: no object \"Nowhere\""));
    EXPECT_TRUE(log.Contains("\"NotAStage\" in the content folder \"Stages/0Easy\" has no Stage component"));
    EXPECT_TRUE(log.Contains("Broken.json"));

    ASSERT_EQ(data.PremadeLevels.size(), 1u);
    EXPECT_EQ(data.PremadeLevels[0].stageIds, (std::vector<std::int32_t>{4, 120}));
    // The entry above asks for snow type 3, but that field is not taken over for a normal premade,
    // so it stays 0.
    EXPECT_EQ(data.PremadeLevels[0].snowType, 0) << "normal premades take only their stages";
    EXPECT_EQ(data.SpecialPremadeLevels.size(), 10u) << "the built-in challenge list";
}

TEST_F(CatalogueFilesTest, LockedPremadesStayAsTheyWereSet) {
    D data;
    // Must be set before loading, because LoadInLevels consults it. With the lock on, the one
    // entry survives and the built-in challenge list is not filled in either.
    data.LockOutPremadeLevels = true;
    data.PremadeLevels = {{.stageIds = {1, 2}}};
    data.LoadInLevels();
    ASSERT_EQ(data.PremadeLevels.size(), 1u);
    EXPECT_TRUE(data.SpecialPremadeLevels.empty());
}

}  // namespace
