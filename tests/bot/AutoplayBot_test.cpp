// The bot's parts: the car's forecast, the snow and ground maps, the target choice, the planner's safe
// side, the finger and the screen handlers, and the bot in a small scene with the content's car.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bot/AutoplayBot.h"
#include "bot/AutoplayFinger.h"
#include "bot/AutoplayScreens.h"
#include "bot/CarMotionModel.h"
#include "bot/GroundMap.h"
#include "bot/SnowMap.h"
#include "bot/SnowTarget.h"
#include "bot/SteeringPlanner.h"
#include "core/FreshGameState.h"
#include "core/StaticHelper.h"
#include "platform/app/DriverError.h"
#include "platform/app/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "snow/GrassController.h"
#include "snow/GrassDestroyer.h"
#include "support/GameDataTest.h"
#include "vehicle/Car.h"
#include "vehicle/Player.h"

namespace {

// Frame counts below convert through this: 40 frames are two thirds of a second, 180 are three
// seconds and 240 are four.
constexpr float kFrame = 1.0f / 60.0f;

// A small arena built from boxes, with the content's car through the player, run through the engine's
// frame loop and physics like the game.
class BotWorld : public GameDataTest {
protected:
    // The registered scene has no build steps, so it comes up empty. Loading and ticking come last
    // because every helper below reaches the world through scene(), which dereferences the active
    // scene. The two pointers are nulled because Spawn takes a null player_ to mean that this
    // world has no player yet; after Fresh the old values would point into the unloaded scene.
    void SetUp() override {
        GameDataTest::SetUp();
        player_ = nullptr;
        spawn_ = nullptr;
        engine::Physics().Reset();
        engine_ = std::make_unique<engine::Engine>();  // a fresh one: the physics steps with the last one installed
        engine::Physics().Install(*engine_);
        FreshGameState::Reset();
        AutoplayScreens::Clear();
        AutoplayBot::SetOn(false);
        engine::Scenes().Register("BotWorld", [] { return std::vector<engine::SceneManager::BuildStep>{}; });
        engine::Scenes().LoadScene("BotWorld");
        engine::Scenes().Tick();
    }
    void TearDown() override {
        // The bot's switch, the screen handlers, the tweens and the input are shared by the whole
        // process, so anything left in them would reach the next test. The bot is off and the
        // handlers are gone before the scene is unloaded.
        AutoplayBot::SetOn(false);
        AutoplayScreens::Clear();
        engine::Scenes().UnloadAll();
        StaticHelper::Clear();
        engine::Physics().Reset();
        engine::Tweens().KillAll();
        engine::Input::Reset();
        GameDataTest::TearDown();
    }

    engine::Scene& scene() { return *engine::Scenes().ActiveScene(); }
    // An empty world again, for the next case of a table.
    void Fresh() {
        // Both calls are virtual, so a derived fixture's own SetUp runs again too. References to
        // objects of the earlier world must not be used after this.
        TearDown();
        SetUp();
    }

    // The position is the box's centre, not its foot. The physics is not synced here: a caller
    // that goes on to survey the ground or lay out snow syncs the transforms first.
    engine::GameObject& Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                            int layer = engine::Layers::kDefault) {
        engine::GameObject& object = scene().CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(centre);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }
    // Ground with its top at height zero over the rectangle from `lo` to `hi` (x, z).
    void Ground(const glm::vec2& lo, const glm::vec2& hi) {
        const glm::vec2 c = (lo + hi) * 0.5f, size = hi - lo;
        // One metre thick and centred at -0.5, so the top face lies at zero.
        Box("Ground", {c.x, -0.5f, c.y}, {size.x, 1.0f, size.y});
    }
    engine::GameObject& Rock(const glm::vec2& at, float size) {
        // Raised by half its size so that it stands on the ground. A rock of size 3 at (0, 6)
        // covers x -1.5 to 1.5 and z 4.5 to 7.5.
        engine::GameObject& rock = Box("Rock", {at.x, size * 0.5f, at.y}, glm::vec3(size));
        rock.SetTag("Obstacle");
        return rock;
    }
    // Snow over the rectangle, one tuft every half metre, on its grid points.
    GrassController& Snow(const glm::vec2& lo, const glm::vec2& hi) {
        const glm::vec2 c = (lo + hi) * 0.5f, size = hi - lo;
        Box("Snow", {c.x, 0.0f, c.y}, {size.x, 0.2f, size.y}, engine::Layers::kGrass);
        auto& field = scene().CreateObject("GrassController").AddComponent<GrassController>();
        // The limits are one half-extent per axis, so an off-centre rectangle takes its farther
        // side plus a metre: (-12, -12) to (12, 16) gives (13, 17). Snow boxes added later may lie
        // outside them.
        field.worldLimits = glm::max(glm::abs(lo), glm::abs(hi)) + 1.0f;
        field.distance = 0.5f;
        StaticHelper::Wire(scene());
        // The new box has to be known to the physics before the field is laid out on it.
        engine::Physics().SyncTransforms();
        field.SpawnGrassOnAreas();
        return field;
    }
    // The content's car standing at `at` heading `yaw` degrees, landed.
    Player& Spawn(const glm::vec2& at, float yaw) {
        // The player is made once per world; a later call only moves the spawn point and spawns
        // there again. Wiring here covers everything added to the scene so far, which
        // AutoplayBotTest relies on for its bot.
        if (!player_) {
            player_ = &scene().CreateObject("Player").AddComponent<Player>();
            StaticHelper::Wire(scene());
            spawn_ = &scene().CreateObject("Spawn");
        }
        spawn_->transform().SetPosition({at.x, 0.6f, at.y});
        spawn_->transform().SetRotation(engine::Euler::ToQuat({0.0f, yaw, 0.0f}));
        engine::Physics().SyncTransforms();
        player_->SpawnAt(spawn_->transform());
        // The car is put down at a height of 0.6 m and needs these frames to drop and settle.
        // Callers take a landed car for granted, so a car still in the air fails here.
        Frames(40);
        EXPECT_TRUE(car().WasGrounded);
        return *player_;
    }
    // The car at speed along its heading, as if it had been driving for a while.
    void Launch(float speed) {
        // The neutral input gets a frame of its own before the speed is written, so whatever the
        // car does on taking it up cannot overwrite the launch. The whole velocity is replaced,
        // not just its forward part.
        car().SetInput(0);
        Frames(1);
        car().acceleration = car().baseAcceleration;
        car()._body->SetVelocity(car().transform().forward() * speed);
    }
    // Valid only after Spawn, since there is no player before it.
    Car& car() { return *player_->currentCar; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_->Frame(kFrame);
        }
    }
    // Ground positions are (x, z) pairs throughout, so the y of such a vector is the world's z,
    // and north is positive y.
    glm::vec2 CarAt() {
        const glm::vec3 p = car().transform().position();
        return {p.x, p.z};
    }

    std::unique_ptr<engine::Engine> engine_;
    Player* player_ = nullptr;
    engine::GameObject* spawn_ = nullptr;
};

// --- The car's forecast --------------------------------------------------------------------------------

using CarMotionModelTest = BotWorld;

// The forecast is taken once after the warm-up and never corrected from the car again, so its
// errors add up over fifty steps. The half-metre bound is checked after every ten, which shows
// where a forecast starts to drift.
TEST_F(CarMotionModelTest, ForecastsTheCarsPathWithinHalfAMetreOverASecond) {
    struct Case {
        std::string name;
        // Each entry lasts ten steps, so twelve zeros are 120 steps of driving straight. An empty
        // list leaves the car as it landed.
        std::vector<int> warmUp;  // brings the car to speed and into a turn state
        std::vector<int> ahead;
    };
    const std::vector<Case> cases = {
        {"straight at speed", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"turning right from straight", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
        {"holding left on", {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1}, {-1, -1, -1, -1, -1}},
        {"releasing after a long turn", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}},
        {"switching sides", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {-1, -1, -1, 0, 0}},
        {"from standstill", {}, {1, 1, 1, 1, 1}},
    };
    constexpr int kStepsEach = 10;  // each input is held this many physics steps, one per frame here
    // Each frame below lasts exactly one physics step, so the driven car and the forecast advance
    // by the same amount. With kFrame the two counts would not have to match.
    const float step = engine::Time::fixedDeltaTime();
    const auto drive = [&](int input) {
        for (int k = 0; k < kStepsEach; ++k) {
            car().SetInput(input);
            engine_->Frame(step);
        }
    };
    for (const Case& c : cases) {
        Fresh();
        Ground({-100, -100}, {100, 100});
        Spawn({0, -60}, 0.0f);
        for (int input : c.warmUp) {
            drive(input);
        }
        // The model is built from the car with the first input already set. The first call of
        // drive sets the same input again, so the car and the forecast set out from the same
        // state.
        car().SetInput(c.ahead.front());
        const CarMotionModel model(car());
        CarMotionModel::State forecast = model.Now();
        for (std::size_t i = 0; i < c.ahead.size(); ++i) {
            drive(c.ahead[i]);
            for (int k = 0; k < kStepsEach; ++k) {
                // The state is advanced in place, while the model stays as it was when taken from
                // the car.
                CarMotionModel::Step(forecast, model, c.ahead[i], step);
            }
            EXPECT_LT(glm::distance(forecast.position, CarAt()), 0.5f)
                << c.name << " after " << (i + 1) * kStepsEach << " steps: forecast (" << forecast.position.x << ", "
                << forecast.position.y << "), driven (" << CarAt().x << ", " << CarAt().y << ")";
        }
    }
}

// --- The ground survey ---------------------------------------------------------------------------------

using GroundMapTest = BotWorld;

// The ground is two plates with a gap between them, and each thing put on it stands for one rule
// about what blocks the way. No frame is run, so the loose box stays where it was put.
TEST_F(GroundMapTest, TellsGroundHolesAndWhatIsInTheWay) {
    Ground({-10, -10}, {0, 10});
    Ground({4, -10}, {10, 10});  // a gap from x 0 to 4
    Rock({-6, 0}, 1.0f);
    engine::GameObject& fence = scene().CreateObject("Fence");  // the tag on the parent, the collider below it
    fence.SetTag("Obstacle");
    engine::GameObject& post = fence.CreateChild("Post");
    post.transform().SetPosition({-6, 0.5f, 6});
    post.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(1.0f));
    Box("Wall", {6, 1.0f, 6}, {1, 2, 1});                                 // untagged, but no driving over it
    Box("SnowOverTheGap", {2, 0.0f, 0}, {4, 0.2f, 20}, engine::Layers::kGrass);  // marks snow, carries nothing
    Box("Loose", {6, 0.3f, -6}, glm::vec3(0.5f)).AddComponent<engine::Rigidbody>();
    engine::Physics().SyncTransforms();
    GroundMap ground;
    // The survey reaches two metres past the ground on each side, so it has a rim without ground
    // to find.
    ground.Survey({-12, -12}, {12, 12});
    struct Case {
        glm::vec2 at;
        GroundMap::Kind kind;
    };
    // The loose box at (6, -6) has a rigidbody, so the place still reads as ground although
    // something lies there. The snow box over the gap does not turn the hole into ground. (-11, 0)
    // lies on the rim and (30, 0) outside the survey, and both read as holes.
    for (const Case& c : {Case{{-3, 3}, GroundMap::Kind::Ground}, Case{{2, 0}, GroundMap::Kind::Hole},
                          Case{{-6, 0}, GroundMap::Kind::Blocked}, Case{{-6, 6}, GroundMap::Kind::Blocked},
                          Case{{6, 6}, GroundMap::Kind::Blocked}, Case{{6, -6}, GroundMap::Kind::Ground},
                          Case{{-11, 0}, GroundMap::Kind::Hole}, Case{{30, 0}, GroundMap::Kind::Hole}}) {
        EXPECT_EQ(ground.At(c.at), c.kind) << c.at.x << ", " << c.at.y;
    }
    // The gap begins at x 0, two metres from x -2.
    EXPECT_NEAR(ground.HoleDistance({-2, 0}), 2.0f, 0.3f);
    // The rock is a metre wide, so its near side is at z -0.5, which is 2.5 m from z -3.
    EXPECT_NEAR(ground.BlockDistance({-6, -3}), 2.5f, 0.3f);
    EXPECT_NEAR(ground.FreeDistance({-6, 0}), 0.5f, 0.3f) << "the rock's middle is half a metre from its side";
    EXPECT_FLOAT_EQ(ground.FreeDistance({-3, 3}), 0.0f);
    EXPECT_FLOAT_EQ(ground.HoleDistance({-9.9f, -11.9f}), 0.0f) << "the survey's border counts as a hole";
}

// --- The snow map --------------------------------------------------------------------------------------

using SnowMapTest = BotWorld;

// Sync is given a place and a radius to look around, yet the map's count has to match the field's
// after each change, wherever that change was. The test clears inside the radius, then outside it,
// then lays the field out anew.
TEST_F(SnowMapTest, FollowsTheFieldAsItIsClearedNearbyElsewhereAndLaidOutAgain) {
    Ground({-10, -10}, {10, 10});
    GrassController& field = Snow({-4, -4}, {4, 4});
    SnowMap snow;
    snow.Sync(field, {0, 0}, 3.0f);
    // Eight metres by eight at half-metre spacing give at least 16 by 16 tufts, so a field that
    // failed to spawn is caught before the counts are compared.
    ASSERT_GT(field.GetTotalObjects(), 200);
    EXPECT_EQ(snow.Remaining(), field.GetTotalObjects());
    const int corner = snow.CellAt({3.9f, 3.9f});
    ASSERT_GE(corner, 0);
    EXPECT_EQ(snow.Count(corner), 1) << "half-metre cells hold a tuft each";

    // The blade clears within a metre of its place, as the radius is given squared. It is moved
    // before the first frame so that it cuts only there. It is then destroyed, and the field's
    // list of destroyers emptied, so that nothing goes on cutting when the next step is checked.
    auto clearAround = [&](const glm::vec2& at) {
        scene().CreateObject("Blade").AddComponent<GrassDestroyer>().sqrRadius = 1.0f;
        scene().Find("Blade")->transform().SetPosition({at.x, 0.0f, at.y});
        Frames(1);
        scene().Destroy(*scene().Find("Blade"));
        Frames(1);
        field.destroyers.clear();
    };
    clearAround({0, 0});
    snow.Sync(field, {0, 0}, 3.0f);
    EXPECT_EQ(snow.Remaining(), field.GetRemainingObjects()) << "cleared near the car";
    EXPECT_EQ(snow.Count(snow.CellAt({0.1f, 0.1f})), 0);

    clearAround({-3, 3});
    // The map looks within a metre of (3, -3) while the cut was at (-3, 3), about 8.5 m away. Only
    // a check that goes beyond the radius can find it.
    snow.Sync(field, {3, -3}, 1.0f);
    EXPECT_EQ(snow.Remaining(), field.GetRemainingObjects()) << "cleared far from where the map looked";
    EXPECT_EQ(snow.Count(snow.CellAt({-3.1f, 2.9f})), 0);

    // The map is not told of the new layout; Sync has to notice it on the same field object.
    field.SpawnGrassOnAreas();
    snow.Sync(field, {0, 0}, 3.0f);
    EXPECT_EQ(snow.Remaining(), field.GetTotalObjects()) << "a new layout starts the map afresh";
    EXPECT_EQ(snow.Count(snow.CellAt({0.1f, 0.1f})), 1);
}

// The same tuft is weighed with and without its neighbours, and against tufts at the edge and in
// the corner, which have fewer. The bonus grows from nothing amid snow to LONE_BONUS for a tuft
// quite alone.
TEST_F(SnowMapTest, ATuftWeighsMoreTheFewerStandAroundIt) {
    Ground({-10, -10}, {10, 10});
    GrassController& field = Snow({-4, -4}, {4, 4});
    SnowMap snow;
    snow.Sync(field, {0, 0}, 3.0f);
    const int amid = snow.CellAt({0.1f, 0.1f});
    const int edge = snow.CellAt({3.9f, 0.1f});
    const int corner = snow.CellAt({3.9f, 3.9f});
    ASSERT_EQ(snow.Count(amid), 1);
    EXPECT_FLOAT_EQ(snow.Weight(amid), 1.0f) << "a tuft amid snow is a tuft";
    // A thousand is far more than the neighbours a tuft can have, so this also shows that the
    // bonus stops at its full value.
    EXPECT_FLOAT_EQ(snow.WeightWithout(amid, 1000), 1.0f + SnowMap::LONE_BONUS) << "with its neighbours gone";
    EXPECT_GT(snow.Weight(edge), snow.Weight(amid));
    EXPECT_GT(snow.Weight(corner), snow.Weight(edge));
    EXPECT_LT(snow.Weight(corner), 0.5f * (1.0f + SnowMap::LONE_BONUS)) << "the corner still has company";

    // Everything cleared but the middle tuft: it stands alone.
    auto& blade = scene().CreateObject("Blade").AddComponent<GrassDestroyer>();
    blade.sqrRadius = 0.3f * 0.3f;
    // The blade visits a quarter-metre grid, leaving out the origin and the four points next to
    // it. The nearest points it does visit are like (0.25, 0.25), about 0.35 m from the origin and
    // so beyond its 0.3 m reach: a tuft there stays, while one at (0.5, 0) is cut. Quarters are
    // exact in floating point, so the loops do reach 4.0.
    for (float x = -4.0f; x <= 4.0f; x += 0.25f) {
        for (float z = -4.0f; z <= 4.0f; z += 0.25f) {
            if (std::abs(x) + std::abs(z) > 0.45f) {
                blade.transform().SetPosition({x, 0.0f, z});
                Frames(1);
            }
        }
    }
    // The weights are read only after this sync, since the map has not followed the field during
    // the sweep.
    snow.Sync(field, {0, 0}, 5.0f);
    ASSERT_EQ(snow.Remaining(), field.GetRemainingObjects());
    EXPECT_EQ(snow.Total(), field.GetTotalObjects()) << "the snow the layout started with";
    ASSERT_EQ(snow.Count(amid), 1) << "the middle tuft stays";
    EXPECT_FLOAT_EQ(snow.Weight(amid), 1.0f + SnowMap::LONE_BONUS) << "counted from the cells cleared around it";
    EXPECT_FLOAT_EQ(snow.Weight(edge), 0.0f) << "no snow, no weight";
}

// --- The target ----------------------------------------------------------------------------------------

// The snow and ground maps of `field` laid out again over a 30 m square, with what was added since Snow().
class SnowTargetTest : public BotWorld {
protected:
    // Snow() fits the limits to its own rectangle, so a box added later could fall outside: snow
    // from (-1, 5) to (1, 7) gives limits of (2, 8), and a box at z -12 would get no tufts. The
    // limits are widened before the field is laid out again, and the maps are filled only after
    // that.
    void Map(GrassController& field) {
        engine::Physics().SyncTransforms();
        field.worldLimits = {15, 15};
        field.SpawnGrassOnAreas();
        snow.Sync(field, {0, 0}, 1.0f);
        ground.Survey({-15, -15}, {15, 15});
    }
    SnowMap snow;
    GroundMap ground;
};

// Each case makes one pick from the origin with a new SnowTarget, so no earlier target or elapsed
// time plays a part. The cases set distance, direction of travel and patch size against each
// other.
TEST_F(SnowTargetTest, PrefersSnowAheadAndPatches) {
    struct Case {
        std::string name;
        std::vector<std::pair<glm::vec2, glm::vec2>> snow;  // rectangles
        // Velocity over the ground: 14 counts as fast, while at 0.5 the car can turn round almost
        // where it stands.
        glm::vec2 travel;
        glm::vec2 expected;
    };
    const std::vector<Case> cases = {
        {"ahead beats as near behind", {{{-0.2f, 7.8f}, {0.2f, 8.2f}}, {{-0.2f, -8.2f}, {0.2f, -7.8f}}}, {0, 14}, {0, 8}},
        {"a slow car turns on the spot: the nearer wins", {{{-0.2f, 7.8f}, {0.2f, 8.2f}}, {{-0.2f, -6.2f}, {0.2f, -5.8f}}},
         {0, 0.5f}, {0, -6}},
        {"a patch beats a stray tuft as near", {{{-6.2f, -0.2f}, {-5.8f, 0.2f}}, {{5, -1.5f}, {8, 1.5f}}}, {0, 0.5f}, {6, 0}},
        {"a small patch, costly to come back for, beats a big one a little nearer",
         {{{-6.5f, -0.5f}, {-5.5f, 0.5f}}, {{-3, 4}, {3, 10}}}, {0, 0.5f}, {-6, 0}},
    };
    for (const Case& c : cases) {
        Fresh();
        // Wider than the 15 m survey, so no hole enters into the choice.
        Ground({-20, -20}, {20, 20});
        for (const auto& [lo, hi] : c.snow) {
            const glm::vec2 centre = (lo + hi) * 0.5f, size = hi - lo;
            Box("Snow", {centre.x, 0.0f, centre.y}, {size.x, 0.2f, size.y}, engine::Layers::kGrass);
        }
        auto& field = scene().CreateObject("GrassController").AddComponent<GrassController>();
        field.worldLimits = {12, 12};
        field.distance = 0.5f;
        engine::Physics().SyncTransforms();
        field.SpawnGrassOnAreas();
        // These maps are local to the case and hide the fixture's own, so nothing carries over
        // from the case before.
        SnowMap snow;
        snow.Sync(field, {0, 0}, 1.0f);
        GroundMap ground;
        ground.Survey({-15, -15}, {15, 15});
        SnowTarget target;
        const std::optional<glm::vec2> picked = target.Pick(snow, ground, {0, 0}, c.travel, 0.0f);
        ASSERT_TRUE(picked) << c.name;
        // The pick may be any tuft near the expected place. Two metres is well short of the
        // distance to the competing snow, which is at least 5 m in each case.
        EXPECT_LT(glm::distance(*picked, c.expected), 2.0f)
            << c.name << ": picked (" << picked->x << ", " << picked->y << ")";
    }
}

// The rock covers z 4.5 to 7.5, so the tufts at z 5 lie half a metre inside its edge and those at
// z 6 a metre and a half. The later picks use the time argument alone to go through trying, giving
// up and coming back.
TEST_F(SnowTargetTest, LeavesSnowDeepUnderAnObstacleAndAPatchItCannotGetAtForAWhile) {
    Ground({-20, -20}, {20, 20});
    Rock({0, 6}, 3.0f);
    GrassController& field = Snow({-1, 5}, {1, 7});  // all under the rock, some of it within a plough's reach
    Box("Far", {0, 0.0f, -12}, {1, 0.2f, 1}, engine::Layers::kGrass);
    Map(field);
    SnowTarget target;
    const glm::vec2 near(0, 2);  // within reach of the rock's edge
    std::optional<glm::vec2> picked = target.Pick(snow, ground, near, {0, 14}, 0.0f);
    ASSERT_TRUE(picked);
    EXPECT_GT(glm::distance(*picked, {0, 6}), 0.6f) << "the rock's middle is out of every plough's reach";
    EXPECT_LT(picked->y, 8.0f);
    EXPECT_GT(picked->y, 4.0f) << "the rock's edge is nearer and ahead";
    // From here the snow is 6.5 m off instead of 3 m. More than GIVE_UP has passed since the first
    // pick, but the car was not near for it, so the target is kept.
    picked = target.Pick(snow, ground, {0, -1.5f}, {0, 14}, SnowTarget::GIVE_UP + 1.0f);
    EXPECT_GT(picked->y, 4.0f) << "time spent away from the target is no time spent trying";
    // Back near the snow, the time spent trying counts from this pick. The next one comes GIVE_UP
    // + 0.1 s later, just past the limit, and so turns to the far snow.
    picked = target.Pick(snow, ground, near, {0, 14}, SnowTarget::GIVE_UP + 1.1f);
    picked = target.Pick(snow, ground, near, {0, 14}, 2.0f * SnowTarget::GIVE_UP + 1.2f);
    ASSERT_TRUE(picked);
    EXPECT_LT(picked->y, -10.0f) << "long near it without clearing any: the far snow is tried first";
    // The patch was left at 2 * GIVE_UP + 1.2, so this is LEAVE_FOR + 0.8 s later and its time
    // away is over.
    picked = target.Pick(snow, ground, near, {0, 14}, 2.0f * SnowTarget::GIVE_UP + SnowTarget::LEAVE_FOR + 2.0f);
    ASSERT_TRUE(picked);
    EXPECT_GT(picked->y, 4.0f) << "and the rock's edge again later";
}

// Being left alone lowers a patch behind other snow but does not rule it out. If it did, the bot
// would have no target while snow remains.
TEST_F(SnowTargetTest, AnUnreachedPatchIsStillTheTargetWhenNothingElseIsLeft) {
    Ground({-20, -20}, {20, 20});
    GrassController& field = Snow({-0.5f, 5}, {0.5f, 6});  // small enough to be left alone as a whole
    SnowMap snow;
    snow.Sync(field, {0, 0}, 1.0f);
    GroundMap ground;
    ground.Survey({-15, -15}, {15, 15});
    SnowTarget target;
    ASSERT_TRUE(target.Pick(snow, ground, {0, 3}, {0, 14}, 0.0f));
    target.Pick(snow, ground, {0, 3}, {0, 14}, SnowTarget::GIVE_UP + 0.5f);  // left alone from here on
    EXPECT_TRUE(target.Pick(snow, ground, {0, 3}, {0, 14}, SnowTarget::GIVE_UP + 1.0f));
}

// This limit is apart from GIVE_UP, which counts only time spent near the target. Here the car
// stays 7 m off and nothing is cleared, so STALL has to end the attempt.
TEST_F(SnowTargetTest, SnowTheCarGetsNoNearerToClearingIsLeftForAWhileEvenFromAfar) {
    Ground({-20, -20}, {20, 20});
    GrassController& field = Snow({-1, 7}, {1, 9});  // ahead, but (say) on the far side of a wall
    Box("Behind", {0, 0.0f, -12}, {2, 0.2f, 2}, engine::Layers::kGrass);
    Map(field);
    SnowTarget target;
    const glm::vec2 away(0, 0);  // farther from the target than counts as near
    std::optional<glm::vec2> picked;
    for (float now = 0.0f; now < SnowTarget::STALL - 1.0f; now += 1.0f) {
        picked = target.Pick(snow, ground, away, {0, 14}, now);
        ASSERT_TRUE(picked);
        ASSERT_GT(picked->y, 5.0f) << "the snow ahead, " << now << " s on";
    }
    // Four picks, from a second before the limit to two seconds after it. Only the last is judged,
    // so the test does not fix the very pick at which the target changes.
    for (float now = SnowTarget::STALL - 1.0f; now < SnowTarget::STALL + 3.0f; now += 1.0f) {
        picked = target.Pick(snow, ground, away, {0, 14}, now);
    }
    ASSERT_TRUE(picked);
    EXPECT_LT(picked->y, -10.0f) << "its patch never lost a tuft: the snow behind is tried";
}

// --- The planner's safe side ---------------------------------------------------------------------------

using SteeringPlannerTest = BotWorld;

// The planner is first asked for a single decision at speed, then the bot drives the same scene
// on. The wanted snow lies on the hazard's side, so steering straight for it would be the wrong
// answer.
TEST_F(SteeringPlannerTest, KeepsAFastCarOffTheSideWhereAHoleOrARockIs) {
    struct Case {
        std::string name;
        int hazardSide;  // +1 right (east of a car heading north), -1 left
        bool hole;
    };
    for (const Case& c : {Case{"hole on the right", 1, true}, Case{"hole on the left", -1, true},
                          Case{"rock ahead on the right", 1, false}, Case{"rock ahead on the left", -1, false}}) {
        Fresh();
        // A wide field; the car drives north through its middle at speed. The hole takes the half of the
        // field ahead that begins a metre and a half to one side of the car; the rock, four metres wide,
        // stands sixteen metres ahead from half a metre to that side on.
        const float side = static_cast<float>(c.hazardSide);
        if (c.hole) {
            Ground({-40, -40}, {40, -2});
            // The northern plate stops 1.5 m to the hazard's side of the car's line and runs to
            // the field's edge on the other. The hole therefore begins at z -2, about 14 m ahead
            // of where the car starts.
            Ground(c.hazardSide > 0 ? glm::vec2(-40, -2) : glm::vec2(-1.5f, -2),
                   c.hazardSide > 0 ? glm::vec2(1.5f, 40) : glm::vec2(40, 40));
        } else {
            Ground({-40, -40}, {40, 40});
            // Centred 2.5 m to the side and 4 m wide, the rock spans 0.5 to 4.5 m from the car's
            // line and z 0 to 4.
            Rock({2.5f * side, 2.0f}, 4.0f);
        }
        GrassController& field = Snow({-8, -8}, {8, 8});
        Spawn({0, -16}, 0.0f);
        Launch(13.0f);
        Frames(2);
        GroundMap ground;
        ground.Survey({-30, -30}, {30, 30});
        SnowMap snow;
        // The maps are taken after the launch, from where the car now is, so the planner sees the
        // same moment as the model below.
        snow.Sync(field, CarAt(), 1.0f);
        SteeringPlanner planner;
        SteeringPlanner::Situation situation;
        situation.model = CarMotionModel(car());
        // Two metres to the side is half a metre past the hole's edge; for the rock, z 6 is two
        // metres behind its back.
        situation.target = glm::vec2(2.0f * side, 6.0f);  // the snow it wants lies beyond the hazard
        situation.latency = kFrame;
        const SteeringPlanner::Decision decision = planner.Choose(situation, snow, ground);
        EXPECT_TRUE(decision.safe) << c.name;
        // Going straight on passes as well as turning away; only a first turn towards the hazard
        // fails.
        EXPECT_NE(decision.plan.FirstInput(), c.hazardSide) << c.name << ": turns towards it";

        // And driven by the bot, the car gets past it.
        scene().CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
        StaticHelper::Wire(scene());
        AutoplayBot::SetOn(true);
        // Three seconds at about 13 m/s are enough to cover the distance to the hazard more than
        // twice.
        Frames(180);
        EXPECT_FALSE(car().dead) << c.name << ": lost at (" << CarAt().x << ", " << CarAt().y << ")";
    }
}

// --- The finger and the screens -----------------------------------------------------------------------

TEST(AutoplayFingerTest, TouchesGoThroughTheQueueAsAFingerWould) {
    engine::Input::Reset();
    engine::Device::Reset();
    AutoplayFinger finger;
    // The touch is looked up afresh at each check, as a pointer kept across BeginFrame could refer
    // to a touch list that has changed.
    const auto touch = []() -> const engine::Touch* {
        for (const engine::Touch& t : engine::Input::touches()) {
            if (t.fingerId == AutoplayFinger::FINGER_ID) {
                return &t;
            }
        }
        return nullptr;
    };
    const glm::vec2 left = AutoplayFinger::SteeringPoint(-1), right = AutoplayFinger::SteeringPoint(1);
    EXPECT_LT(left.x, engine::Device::ScreenWidth() / 2.0f);
    EXPECT_GT(right.x, engine::Device::ScreenWidth() / 2.0f);

    // The finger only queues its touches, and BeginFrame makes them visible. Each check therefore
    // follows the pair of a finger call and a new frame.
    finger.Hold(left);
    EXPECT_EQ(touch(), nullptr) << "nothing before the next frame";
    engine::Input::BeginFrame();
    ASSERT_NE(touch(), nullptr);
    EXPECT_EQ(touch()->phase, engine::TouchPhase::Began);
    finger.Hold(left);
    engine::Input::BeginFrame();
    EXPECT_EQ(touch()->phase, engine::TouchPhase::Stationary) << "held: nothing new to say";
    finger.Hold(right);
    engine::Input::BeginFrame();
    EXPECT_EQ(touch()->phase, engine::TouchPhase::Moved);
    EXPECT_EQ(touch()->position, right);
    // The lifted touch is still listed for one frame as Ended, and is gone in the one after.
    finger.Lift();
    engine::Input::BeginFrame();
    EXPECT_EQ(touch()->phase, engine::TouchPhase::Ended);
    engine::Input::BeginFrame();
    EXPECT_EQ(touch(), nullptr);

    finger.Tap({10, 20});
    EXPECT_TRUE(finger.tapping());
    engine::Input::BeginFrame();
    EXPECT_EQ(touch()->phase, engine::TouchPhase::Began);
    // The lift of a tap is queued by Update, so the finger has to be updated once per frame or the
    // tap would stay down.
    finger.Update();
    engine::Input::BeginFrame();
    EXPECT_EQ(touch()->phase, engine::TouchPhase::Ended) << "a tap lifts at the next frame";
    EXPECT_FALSE(finger.tapping());
    engine::Input::Reset();
}

// Handlers are asked in the order they were registered until one returns true. Handle gives back
// that one's name, or an empty string when none takes the frame. The list of names asked shows
// that nobody after the taker is called.
TEST(AutoplayScreensTest, TheFirstHandlerWhoseScreenShowsHasTheFrame) {
    AutoplayScreens::Clear();
    AutoplayFinger finger;
    std::vector<std::string> asked;
    bool winShowing = false;
    AutoplayScreens::Register("Pause", [&](AutoplayFinger&, std::string_view) { asked.push_back("Pause"); return false; });
    AutoplayScreens::Register("Win", [&](AutoplayFinger&, std::string_view) { asked.push_back("Win"); return winShowing; });
    AutoplayScreens::Register("Menu", [&](AutoplayFinger&, std::string_view) { asked.push_back("Menu"); return true; });
    EXPECT_EQ(AutoplayScreens::Handle(finger, ""), "Menu");
    EXPECT_EQ(asked, (std::vector<std::string>{"Pause", "Win", "Menu"}));
    winShowing = true;
    asked.clear();
    EXPECT_EQ(AutoplayScreens::Handle(finger, ""), "Win");
    EXPECT_EQ(asked, (std::vector<std::string>{"Pause", "Win"}));
    AutoplayScreens::Register("Win", [&](AutoplayFinger&, std::string_view) { return false; });  // replaced, in its place
    AutoplayScreens::Unregister("Menu");
    EXPECT_EQ(AutoplayScreens::Handle(finger, ""), "");
    // The handlers hold references to this test's locals and the registry outlives them, so it is
    // emptied before they go.
    AutoplayScreens::Clear();
}

// --- The bot in the scene ------------------------------------------------------------------------------

class AutoplayBotTest : public BotWorld {
protected:
    // The car stands at z -18 heading north, six metres short of the first snow at z -12. The bot
    // is added before Spawn, so the wiring done there includes it, and it stays switched off while
    // the car lands.
    void SetUp() override {
        BotWorld::SetUp();
        Ground({-15, -22}, {15, 22});
        field = &Snow({-12, -12}, {12, 16});
        bot = &scene().CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
        Spawn({0, -18}, 0.0f);
    }
    // The bot's finger is on the screen this frame.
    static bool BotTouching() {
        // A touch in its Ended phase is still listed for a frame but is no longer on the screen,
        // so it does not count.
        for (const engine::Touch& t : engine::Input::touches()) {
            if (t.fingerId == AutoplayFinger::FINGER_ID && t.phase != engine::TouchPhase::Ended) {
                return true;
            }
        }
        return false;
    }

    GrassController* field = nullptr;
    AutoplayBot* bot = nullptr;
};

TEST_F(AutoplayBotTest, StartsTheWaitingCarAndClearsSnowWithTouchesTheCarObeys) {
    Frames(30);
    EXPECT_FALSE(car().started) << "switched off, it leaves the car be";
    EXPECT_FALSE(BotTouching());
    AutoplayBot::SetOn(true);
    int steeringFrames = 0;
    // Four seconds of driving. The steering is read before the frame runs because the touch it
    // leads to shows up one frame later; read afterwards, it would be compared with the wrong
    // touch.
    for (int i = 0; i < 240; ++i) {
        const int steered = bot->steering;  // what it chose last frame reaches the screen now
        Frames(1);
        if (steered != 0) {
            ++steeringFrames;
            EXPECT_TRUE(BotTouching()) << "steering is a finger on the screen";
        }
    }
    EXPECT_TRUE(car().started);
    EXPECT_FALSE(car().dead);
    EXPECT_GT(steeringFrames, 0);
    // The field holds about 2,700 tufts, so 200 is a low bar that only a bot that really ploughs
    // gets over.
    EXPECT_LT(field->GetRemainingObjects(), field->GetTotalObjects() - 200) << "four seconds clear a good patch";
    const nlohmann::json state = AutoplayBot::State();
    EXPECT_EQ(state["on"], true);
    EXPECT_TRUE(state["target"].is_array());
    EXPECT_EQ(state["stagesCleared"], 0);

    AutoplayBot::SetOn(false);
    // Two frames, since the lift is queued in one and seen in the next.
    Frames(2);
    EXPECT_EQ(bot->steering, 0);
    EXPECT_FALSE(BotTouching()) << "switched off, it lifts its finger";
}

// The flags are set by hand on a car that is otherwise fit to drive, so dead and finished are each
// the only thing holding the bot back.
TEST_F(AutoplayBotTest, KeepsItsFingerOffWhileNoCarCanBeDrivenAndCountsAClearedField) {
    AutoplayBot::SetOn(true);
    car().dead = true;
    Frames(20);
    EXPECT_FALSE(car().started);
    EXPECT_FALSE(BotTouching());
    car().dead = false;
    car().finished = true;
    Frames(20);
    EXPECT_FALSE(car().started);
    EXPECT_FALSE(BotTouching());
    car().finished = false;
    field->DestroyAllGrass();
    Frames(2);
    EXPECT_EQ(bot->stagesCleared, 1);
    Frames(20);
    EXPECT_EQ(bot->stagesCleared, 1) << "one field, one clear";
    // No frame runs between the new layout and its clearing, so the bot never sees this field with
    // snow on it. It has to tell the second clear by the layout having changed.
    field->SpawnGrassOnAreas();
    field->DestroyAllGrass();
    Frames(2);
    EXPECT_EQ(bot->stagesCleared, 2);
}

// While the handler returns true the bot must not steer, but the finger still has to be updated or
// the handler's tap would never lift.
TEST_F(AutoplayBotTest, LetsAScreenHandlerHaveTheFrameAndItsTapThrough) {
    AutoplayBot::SetOn(true);
    bool menuShowing = true;
    AutoplayScreens::Register("Menu", [&](AutoplayFinger& finger, std::string_view) {
        if (!menuShowing) {
            return false;
        }
        // A new tap starts only once the last one has lifted, so the handler can be called every
        // frame without breaking a tap off.
        if (!finger.tapping()) {
            finger.Tap({270, 100});
        }
        return true;
    });
    bool tapped = false;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        for (const engine::Touch& t : engine::Input::touches()) {
            tapped = tapped || (t.fingerId == AutoplayFinger::FINGER_ID && t.position == glm::vec2(270, 100));
        }
        EXPECT_EQ(bot->steering, 0);
    }
    EXPECT_TRUE(tapped);
    EXPECT_EQ(AutoplayBot::State()["screen"], "Menu");
    menuShowing = false;
    // The car is given half a second to be started, which also leaves time for a last tap to end.
    Frames(30);
    EXPECT_TRUE(car().started) << "back to driving once the screen is gone";
    EXPECT_TRUE(AutoplayBot::State()["screen"].is_null());
}

// The command needs "on" as a boolean: one case leaves it out, the other gives a string. The
// switch is on before both, so a refusal that turned it off would show.
TEST(AutoplayBotCommand, SwitchesTheBotAndRefusesWhatIsNoSwitch) {
    AutoplayBot::SetOn(false);
    EXPECT_EQ(AutoplayBot::Command({{"cmd", "autoplay"}, {"on", true}})["on"], true);
    EXPECT_TRUE(AutoplayBot::On());
    EXPECT_EQ(AutoplayBot::State()["on"], true) << "no scene: the switch alone";
    for (const nlohmann::json& bad : {nlohmann::json{{"cmd", "autoplay"}}, nlohmann::json{{"cmd", "autoplay"}, {"on", "yes"}}}) {
        EXPECT_THROW(AutoplayBot::Command(bad), engine::DriverError) << bad.dump();
    }
    EXPECT_TRUE(AutoplayBot::On()) << "a refused command changes nothing";
    // The switch outlives the test, so it is put back to off.
    AutoplayBot::Command({{"cmd", "autoplay"}, {"on", false}});
    EXPECT_FALSE(AutoplayBot::On());
}

}  // namespace
