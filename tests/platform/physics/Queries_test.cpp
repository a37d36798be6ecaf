/*
 * Checks raycasts, sphere overlaps and layer rules against small hand-built scenes whose expected
 * distances follow from the sizes of the shapes. Tests put colliders into the fixture's scene and
 * then query the world through Physics(), mostly without running a step, so they also pin down
 * when a change becomes visible. A moved body shows at once, while a static collider moved within
 * a frame needs SyncTransforms or the start of the next frame. All objects of a test share one
 * scene, so the positions are chosen to keep shapes apart or to overlap them on purpose.
 */
#include <functional>
#include <memory>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/scene/Layers.h"
#include "platform/time/Time.h"
#include "support/LogCapture.h"

namespace {

using engine::Collider;
using engine::Layers;
using engine::Physics;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

const unsigned kAll = PhysicsWorld::kAllLayers;

TEST_F(PhysicsTest, RaysFindTheNearestColliderInTheirLayerMask) {
    engine::BoxCollider& ground = Ground();
    engine::BoxCollider& snow = StaticBox("Snow", {0, 0.5f, 0}, {4, 1, 4}, Layers::kGrass);
    engine::Rigidbody& ball = Ball({5, 0.5f, 0});
    // Clears two layer bits from the full mask, so the snow box on the grass layer becomes
    // invisible to the ray while the ground and the ball stay in.
    const unsigned notSnow = kAll & ~Layers::GetMask({"Grass", "NoGrass"});

    // A null expected collider means the ray must miss, and the distance is then not read.
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        float maxDistance;
        unsigned mask;
        Collider* expected;
        float distance;
    };
    // The snow is 1 high around y = 0.5, so its top is at y = 1 and a ray from y = 10 travels 9;
    // the ground's top at y = 0 gives 10. The masked case uses a direction of length 2 and still
    // expects 10, so distances are in world units and not in multiples of the direction. The ray
    // that starts inside the snow does not report the snow and finds the ground 0.5 below.
    const Case cases[] = {
        {"snow on top", {0, 10, 0}, {0, -1, 0}, 100, kAll, &snow, 9},
        {"snow masked out", {0, 10, 0}, {0, -2, 0}, 100, notSnow, &ground, 10},
        {"too short", {0, 10, 0}, {0, -1, 0}, 8.5f, kAll, nullptr, 0},
        {"a body", {5, 10, 0}, {0, -1, 0}, 100, kAll, ball.gameObject().GetComponent<Collider>(), 9},
        {"from inside the snow", {0, 0.5f, 0}, {0, -1, 0}, 100, kAll, &ground, 0.5f},
        {"nothing that way", {0, 10, 0}, {0, 1, 0}, 100, kAll, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics().Raycast(c.origin, c.direction, c.maxDistance, c.mask, hit);
        // Stops the test when hit and miss disagree, so the checks below read the hit only after a
        // successful query.
        ASSERT_EQ(found, c.expected != nullptr) << c.name;
        if (found) {
            EXPECT_EQ(hit.collider, c.expected) << c.name;
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
            EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f) << c.name;
            EXPECT_NEAR(hit.point.y, c.origin.y - c.distance, 1e-3f) << c.name;
            // The || binds tighter than the ?:, so both static boxes expect no rigidbody and the
            // remaining collider expects the ball.
            EXPECT_EQ(hit.rigidbody, c.expected == &snow || c.expected == &ground ? nullptr : &ball) << c.name;
        }
    }
}

TEST_F(PhysicsTest, RaycastAllReportsEveryColliderNearestFirst) {
    engine::BoxCollider& ground = Ground();
    engine::BoxCollider& snow = StaticBox("Snow", {0, 0.5f, 0}, {4, 1, 4}, Layers::kGrass);
    // The roof spans y = 4.9 to 5.1, which puts the hits at distances 4.9, 9 and 10. It is created
    // last, so an order of creation would fail the checks on the order of distance.
    engine::BoxCollider& roof = StaticBox("Roof", {0, 5, 0}, {4, 0.2f, 4});
    roof.SetIsTrigger(true);

    const auto hits = Physics().RaycastAll({0, 10, 0}, {0, -1, 0}, 100, kAll);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &roof);
    EXPECT_EQ(hits[1].collider, &snow);
    EXPECT_EQ(hits[2].collider, &ground);
    // Without the setting triggers are reported, as the three hits above show; Ignore drops the
    // roof and leaves the snow and the ground.
    EXPECT_EQ(Physics().RaycastAll({0, 10, 0}, {0, -1, 0}, 100, kAll, QueryTriggerInteraction::Ignore).size(), 2u);
}

TEST_F(PhysicsTest, ABodysCollidersAreHitAndMaskedOneByOne) {
    engine::GameObject& car = scene.CreateObject("Car");
    auto& body = car.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& roof = car.AddComponent<engine::BoxCollider>();
    roof.SetCenter({0, 1, 0});
    engine::GameObject& plough = car.CreateChild("Plough");
    plough.SetLayer(Layers::kGrass);
    // Puts the blade 2 along z, clear of the roof box that ends at z = 0.5, so a ray down at z = 2
    // can meet nothing but the blade.
    plough.transform().SetLocalPosition({0, 0, 2});
    auto& blade = plough.AddComponent<engine::BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast({0, 10, 2}, {0, -1, 0}, 100, kAll, hit));
    EXPECT_EQ(hit.collider, &blade);
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(blade.attachedRigidbody(), &body);
    // The mask is tested against the layer of the collider's own object. The plough is on the
    // grass layer and is skipped, although the body it belongs to sits on the car.
    EXPECT_FALSE(Physics().Raycast({0, 10, 2}, {0, -1, 0}, 100, ~Layers::Mask(Layers::kGrass), hit));
    ASSERT_TRUE(Physics().Raycast({0, 10, 0}, {0, -1, 0}, 100, kAll, hit));
    EXPECT_EQ(hit.collider, &roof);
    // The roof box is one unit high around y = 1, so its top is at 1.5 and the ray from 10 covers
    // 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

// One row of the overlap table: make adds the collider to a fresh object that already has the
// scale, while centre and radius describe the query sphere and not the collider.
struct ShapeCase {
    const char* name;
    std::function<Collider&(engine::GameObject&)> make;
    glm::vec3 scale;
    glm::vec3 centre;
    float radius;
    bool touches;
};

TEST_F(PhysicsTest, SpheresOverlapEachKindOfColliderExactly) {
    const auto box = [](engine::GameObject& o) -> Collider& { return o.AddComponent<engine::BoxCollider>(); };
    const auto ball = [](engine::GameObject& o) -> Collider& { return o.AddComponent<engine::SphereCollider>(); };
    const auto capsule = [](engine::GameObject& o) -> Collider& {
        auto& c = o.AddComponent<engine::CapsuleCollider>();
        // Lays the capsule along x, so its caps face the spheres placed on the x axis.
        c.SetDirection(0);
        return c;
    };
    const auto drum = [](engine::GameObject& o) -> Collider& { return o.AddComponent<engine::CylinderCollider>(); };
    const auto hull = [](engine::GameObject& o) -> Collider& {
        auto& c = o.AddComponent<engine::MeshCollider>();
        // A tetrahedron whose slanted face is the plane x + y + z = 1, which gives the hull cases
        // a face that is not aligned with an axis.
        c.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
        return c;
    };
    const glm::vec3 one(1.0f);
    // Gaps are measured from the true surface, not from a bounding box. At the box corner the
    // sphere is 0.1 away in x and y, so the distance is 0.141 and a radius of 0.14 misses. For the
    // hull, three times 0.36 is 1.08, which lies 0.08 / 1.732 = 0.046 outside the face and within
    // the radius 0.05. The scaled ball has radius 0.5 times 3 = 1.5, so a sphere at 1.6 reaches
    // it. Exact contact counts as touching.
    const ShapeCase cases[] = {
        {"box face", box, one, {0.55f, 0, 0}, 0.06f, true},
        {"box face just touched", box, one, {0.6f, 0, 0}, 0.1f, true},
        {"box gap", box, one, {0.6f, 0, 0}, 0.09f, false},
        {"box corner gap", box, one, {0.6f, 0.6f, 0}, 0.14f, false},
        {"box inside", box, one, {0.1f, 0.1f, 0.1f}, 0.01f, true},
        {"scaled box", box, {4, 1, 1}, {2.05f, 0, 0}, 0.1f, true},
        {"scaled box gap", box, {4, 1, 1}, {2.2f, 0, 0}, 0.1f, false},
        {"ball", ball, one, {0, 0.65f, 0}, 0.2f, true},
        {"ball gap", ball, one, {0, 0.75f, 0}, 0.2f, false},
        {"scaled ball takes the largest axis", ball, {1, 3, 1}, {0, 1.6f, 0}, 0.2f, true},
        {"capsule cap", capsule, one, {1.1f, 0, 0}, 0.15f, true},
        {"capsule end gap", capsule, one, {1.2f, 0, 0}, 0.15f, false},
        {"capsule side gap", capsule, one, {0.5f, 0.8f, 0}, 0.2f, false},
        {"drum rim", drum, one, {0.6f, 0.9f, 0}, 0.15f, true},
        {"drum edge gap", drum, one, {0.6f, 1.1f, 0}, 0.14f, false},
        {"hull face", hull, one, {0.36f, 0.36f, 0.36f}, 0.05f, true},
        {"hull gap", hull, one, {0.5f, 0.5f, 0.5f}, 0.2f, false},
    };
    for (const ShapeCase& c : cases) {
        engine::GameObject& o = scene.CreateObject(c.name);
        o.transform().SetLocalScale(c.scale);
        c.make(o);
        // The collider was added a moment ago and no step or sync has run, so a new collider must
        // be visible to queries right away.
        EXPECT_EQ(Physics().CheckSphere(c.centre, c.radius), c.touches) << c.name;
        EXPECT_EQ(Physics().OverlapSphere(c.centre, c.radius).size(), c.touches ? 1u : 0u) << c.name;
        // Each shape sits at the origin, so one left behind would be found by the next case too
        // and spoil its count.
        scene.Destroy(o);
        scene.RemoveDestroyed();
    }
}

TEST_F(PhysicsTest, OverlapsFollowTheMaskAndTheTriggerSetting) {
    engine::BoxCollider& snow = StaticBox("Snow", {0, 0, 0}, {2, 1, 2}, Layers::kGrass);
    engine::BoxCollider& hole = StaticBox("Hole", {0.5f, 0, 0}, {0.5f, 1, 0.5f}, Layers::kNoGrass);
    engine::BoxCollider& zone = StaticBox("Zone", {0, 0, 0}, {1, 1, 1});
    zone.SetIsTrigger(true);
    const unsigned grass = Layers::Mask(Layers::kGrass);
    const unsigned noGrass = Layers::Mask(Layers::kNoGrass);

    // The sphere at x = 0.5 touches the snow, the hole and the edge of the zone together, so the
    // mask alone decides which single collider comes back.
    EXPECT_EQ(Physics().OverlapSphere({0.5f, 0, 0}, 0.1f, grass), std::vector<Collider*>{&snow});
    EXPECT_EQ(Physics().OverlapSphere({0.5f, 0, 0}, 0.1f, noGrass), std::vector<Collider*>{&hole});
    // The hole begins at x = 0.25 and the sphere ends at -0.4, so this misses by position and not
    // by mask.
    EXPECT_FALSE(Physics().CheckSphere({-0.5f, 0, 0}, 0.1f, noGrass));
    EXPECT_EQ(Physics().OverlapSphere({-0.3f, 0, 0}, 0.1f, Layers::Mask(0)), std::vector<Collider*>{&zone});
    EXPECT_FALSE(Physics().CheckSphere({-0.3f, 0, 0}, 0.1f, Layers::Mask(0), QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsTest, QueriesSeeMovedBodiesAtOnceAndMovedStaticCollidersAfterASync) {
    engine::Rigidbody& ball = Ball({0, 5, 0});
    ball.SetUseGravity(false);
    engine::GameObject& player = scene.CreateObject("Player");
    engine::Rigidbody& car = Ball({0, 0, 0});
    car.SetUseGravity(false);
    // Moving the player later changes the car's world position without touching the car's own
    // transform, which the query must still notice.
    car.transform().SetParent(&player.transform());
    engine::GameObject& stage = scene.CreateObject("Stage");
    engine::GameObject& post = stage.CreateChild("Post");
    post.AddComponent<engine::BoxCollider>();
    // Runs one step first so that the bodies have a simulated pose at the old places, which the
    // moves below then have to override.
    Steps(1);

    ball.transform().SetPosition({10, 5, 0});
    player.transform().SetPosition({-10, 0, 0});
    EXPECT_TRUE(Physics().CheckSphere({10, 5, 0}, 0.1f));
    EXPECT_FALSE(Physics().CheckSphere({0, 5, 0}, 0.1f));
    EXPECT_TRUE(Physics().CheckSphere({-10, 0, 0}, 0.1f)) << "a body moves with its parent";

    stage.transform().SetPosition({0, 0, 30});
    stage.transform().SetLocalScale({3, 3, 3});
    // The post is static and was moved through its parent in this same frame, so the new pose is
    // pushed to the world explicitly.
    Physics().SyncTransforms();
    // The unit box reaches 0.5 from its centre, and 1.5 under the scale of 3. A sphere at 1.4 is
    // therefore inside only if the parent's scale was applied.
    EXPECT_TRUE(Physics().CheckSphere({1.4f, 0, 30}, 0.01f)) << "the parent's scale grows the child's box";
    EXPECT_FALSE(Physics().CheckSphere({0, 0, 0}, 0.1f));

    Steps(1);
    EXPECT_NEAR(ball.transform().position().x, 10.0f, 1e-5f) << "the body was teleported, not pulled back";
}

TEST_F(PhysicsTest, StaticCollidersMovedInOneFrameAreSeenInTheNextWithoutASync) {
    engine::BoxCollider& post = StaticBox("Post", {0, 0, 0}, {1, 1, 1});
    // Queries the old place before the move, so the checks after it prove an update and not just a
    // late first registration.
    EXPECT_TRUE(Physics().CheckSphere({0, 0, 0}, 0.1f));
    post.transform().SetPosition({0, 0, 8});
    // Starts the next frame with neither a step nor SyncTransforms, so the following query has to
    // pick up the moved box by itself.
    engine::Time::EndFrame();
    EXPECT_TRUE(Physics().CheckSphere({0, 0, 8}, 0.1f));
    EXPECT_FALSE(Physics().CheckSphere({0, 0, 0}, 0.1f));
}

TEST_F(PhysicsTest, CollidersLeaveTheWorldWhenDisabledOrDestroyedAndComeBack) {
    engine::BoxCollider& post = StaticBox("Post", {0, 0, 0}, {1, 1, 1});
    post.SetEnabled(false);
    EXPECT_FALSE(Physics().CheckSphere({0, 0, 0}, 0.1f));
    post.SetEnabled(true);
    EXPECT_TRUE(Physics().CheckSphere({0, 0, 0}, 0.1f));
    post.gameObject().SetActive(false);
    EXPECT_FALSE(Physics().CheckSphere({0, 0, 0}, 0.1f));
    // Brings the object back before it is destroyed; otherwise the next check would pass merely
    // because the object was inactive.
    post.gameObject().SetActive(true);
    scene.Destroy(post.gameObject());
    EXPECT_FALSE(Physics().CheckSphere({0, 0, 0}, 0.1f)) << "gone at once, before the end of the frame";
    scene.RemoveDestroyed();
    // A step after the removal shows that the simulation does not bring the collider back.
    Steps(1);
    EXPECT_FALSE(Physics().CheckSphere({0, 0, 0}, 0.1f));
}

TEST_F(PhysicsTest, InstancesOfATemplateJoinTheWorldWithTheirOwnBodies) {
    Ground();
    auto car = engine::GameObject::CreateTemplate("Car");
    car->AddComponent<engine::Rigidbody>().SetMass(3.0f);
    car->AddComponent<engine::BoxCollider>().SetSize({1, 0.5f, 2});
    auto& skid = car->CreateChild("Skid").AddComponent<engine::BoxCollider>();
    skid.SetSize({1, 0.5f, 2});
    // The skid spans y = -0.75 to -0.25 below the body's origin, so an instance standing on the
    // ground has its origin at y = 0.75.
    skid.SetCenter({0, -0.5f, 0});
    // The sphere spans y = 0.2 to 0.4. It clears the ground at 0 but would touch the template's
    // box, which reaches up to 0.25 at the origin.
    EXPECT_FALSE(Physics().CheckSphere({0, 0.3f, 0}, 0.1f)) << "a template is not in the world";

    engine::GameObject& first = scene.Instantiate(*car, {0, 3, 0}, glm::quat(1, 0, 0, 0));
    engine::GameObject& second = scene.Instantiate(*car, {4, 3, 0}, glm::quat(1, 0, 0, 0));
    auto* firstBody = first.GetComponent<engine::Rigidbody>();
    auto* secondSkid = second.transform().Find("Skid")->gameObject().GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(Physics().CheckSphere({0, 3, 0}, 0.1f));
    // The copied skid must attach to the body of its own instance, not to that of the first
    // instance or of the template.
    EXPECT_EQ(secondSkid->attachedRigidbody(), second.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(firstBody->mass(), 3.0f);

    // The drop from 3 to 0.75 takes about 0.68 s, so the rest of the time lets the bodies settle.
    Seconds(1.5f);
    EXPECT_NEAR(second.transform().position().y, 0.75f, 0.05f) << "resting on its skid";
    EXPECT_NEAR(first.transform().position().y, 0.75f, 0.05f);

    scene.Destroy(first);
    scene.RemoveDestroyed();
    // Looks where the first car rested. The second stands 4 along x and cannot be hit by mistake.
    EXPECT_FALSE(Physics().CheckSphere(glm::vec3(0, 0.75f, 0), 0.1f));
    Steps(1);
    EXPECT_NEAR(second.transform().position().y, 0.75f, 0.05f);
}

TEST_F(PhysicsTest, AMeshColliderWithoutVerticesWaitsForThem) {
    // The capture has to exist before the collider is added, because the message is logged at that
    // point.
    LogCapture log;
    auto& mesh = scene.CreateObject("Rock").AddComponent<engine::MeshCollider>();
    EXPECT_TRUE(log.Contains("'Rock' has no geometry")) << "the log says why nothing collides";
    EXPECT_FALSE(Physics().CheckSphere({0, 0, 0}, 0.1f));
    // The new hull encloses the origin, so supplying vertices is enough to make the collider solid
    // without adding it again.
    mesh.SetVertices({{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}});
    EXPECT_TRUE(Physics().CheckSphere({0, 0, 0}, 0.1f));
}

TEST_F(PhysicsTest, ALayerCollisionChangeNeedsValidLayers) {
    LogCapture log;
    EXPECT_TRUE(Physics().GetIgnoreLayerCollision(Layers::kGrass, 0));
    EXPECT_TRUE(Physics().GetIgnoreLayerCollision(Layers::kNoGrass, Layers::kNoGrass));
    EXPECT_FALSE(Physics().GetIgnoreLayerCollision(0, 3));
    // Layer numbers run from 0 to 31, so 40 is refused with a message that names both layers.
    Physics().IgnoreLayerCollision(0, 40);
    EXPECT_TRUE(log.Contains("layers 0 and 40 must both be 0..31"));
}

}  // namespace
