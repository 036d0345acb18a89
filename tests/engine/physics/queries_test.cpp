/*
 * Asks raycasts, sphere casts, overlaps and closest-point calls about small scenes whose answers
 * can be worked out by hand. Many of the colliders are unit boxes met head on, so a ray from the
 * origin stops half a unit short of the box's centre. Moves reach the queries through a world step
 * or Physics::SyncTransforms, and several tests ask again after each change to see that the answer
 * follows. The tube tests use a triangle mesh instead, where the hit depends on which side of a
 * face the ray meets.
 */
#include <cmath>

#include "engine/render/procedural_mesh.h"
#include "physics_fixture.h"
#include "tests/param_name.h"

namespace engine::testing {
namespace {

class QueriesTest : public PhysicsTest {};

// A wall moved between steps is found where the step left it, and where it now stands once synced.
TEST_F(QueriesTest, SyncedQueriesSeeAMovedWallWhereItNowStands) {
    Object* wall = Make("Wall", Vector3(0.0f, 0.0f, 5.0f));
    AddBox(wall, Vectors::one);
    world().Step();
    wall->transform().SetPosition({0.0f, 0.0f, 8.0f});
    RaycastHit hit;
    // The front face was at 5 - 0.5 = 4.5 at the latest step, and the move to 8 has not reached
    // the query yet.
    ASSERT_TRUE(Physics::Raycast(Vectors::zero, Vectors::forward, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Brings the wall's new place to the queries without running a step, so the front face is now
    // met at 8 - 0.5 = 7.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vectors::zero, Vectors::forward, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

// The step passes over colliders whose transforms did not change: a move or scale made on an object above one,
// or between a body's part and the body, must still reach it.
TEST_F(QueriesTest, CollidersFollowMovesAndScalesMadeAboveThem) {
    Object* rig = Make("Rig", Vectors::zero);
    // The wall is a child of the rig and has no body above it, while the plate further down hangs
    // from a body through the arm. The two chains are 10 apart in height, so a ray along one never
    // meets the other.
    Object* wall = Object::Create("Wall", rig);
    wall->transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    AddBox(wall, Vectors::one);
    Object* cart = Make("Cart", Vector3(0.0f, 10.0f, 0.0f));
    AddBody(cart, true);
    // The arm carries neither collider nor body, so a change to it must reach the plate through
    // the hierarchy alone.
    Object* arm = Object::Create("Arm", cart);
    Object* plate = Object::Create("Plate", arm);
    plate->transform().SetLocalPosition({0.0f, 0.0f, 5.0f});
    AddBox(plate, Vectors::one);
    const auto distanceAhead = [](Vector3 from) {
        RaycastHit hit;
        // A miss reads as -1, which no real distance can be, so a lost collider fails the
        // comparison instead of leaving an old value in place.
        return Physics::Raycast(from, Vectors::forward, hit) ? hit.distance : -1.0f;
    };
    world().Step();
    EXPECT_NEAR(distanceAhead(Vectors::zero), 4.5f, 1e-3f);
    EXPECT_NEAR(distanceAhead({0.0f, 10.0f, 0.0f}), 4.5f, 1e-3f);

    // Only the parents move, the wall's and plate's own local positions stay at 5. The wall comes
    // to 3 + 5 = 8 and the plate to 2 + 5 = 7, each met half a unit earlier.
    rig->transform().SetPosition({0.0f, 0.0f, 3.0f});
    arm->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    world().Step();
    EXPECT_NEAR(distanceAhead(Vectors::zero), 7.5f, 1e-3f);
    EXPECT_NEAR(distanceAhead({0.0f, 10.0f, 0.0f}), 6.5f, 1e-3f);

    rig->transform().SetLocalScale(Vector3(2.0f));  // the wall now stands at 3 + 10, two units deep
    world().Step();
    // The centre is at 13 and half the doubled depth is 1, which puts the front face at 12.
    EXPECT_NEAR(distanceAhead(Vectors::zero), 12.0f, 1e-3f);

    arm->transform().SetLocalScale(Vector3(2.0f));  // the plate now stands at 2 + 10, two units deep
    world().Step();
    EXPECT_NEAR(distanceAhead({0.0f, 10.0f, 0.0f}), 11.0f, 1e-3f);

    cart->transform().SetLocalScale(Vector3(0.5f));  // the body itself: the plate at 1 + 5, one unit deep
    world().Step();
    // Scaling the cart halves the arm's offset as well as the plate's: the centre is at 6, the
    // depth is back to 1 and the front face is at 5.5.
    EXPECT_NEAR(distanceAhead({0.0f, 10.0f, 0.0f}), 5.5f, 1e-3f);

    Object* stage = Make("Stage", Vector3(0.0f, 0.0f, 20.0f));
    stage->transform().SetLocalScale(Vector3(3.0f));
    // The stage is stepped before the wall joins it, so at the next step the new parent itself has
    // not changed and the wall must be noticed because of its changed parent.
    world().Step();
    // Passing false keeps the local position of 5, which the stage's scale turns into 15. The
    // rig's scale of 2 no longer counts: the centre is at 35, and half of 3 off that is 33.5.
    wall->transform().SetParent(&stage->transform(), false);  // at 20 + 15, three units deep
    world().Step();
    EXPECT_NEAR(distanceAhead(Vectors::zero), 33.5f, 1e-3f);
}

TEST_F(QueriesTest, RaysHonourTheLayerMaskAndTriggersAndReportTheTag) {
    Object* wall = Make("Wall", Vector3(0.0f, 0.0f, 5.0f));
    wall->SetLayer(8);
    wall->SetTag("Wall");
    AddBox(wall, Vectors::one);
    Object* coin = Make("Coin", Vector3(0.0f, 0.0f, 10.0f));
    coin->SetTag("Coin");
    AddBox(coin, Vectors::one);
    // The gate is the nearest of the three but a trigger, so it shows up just in the case that
    // asks for triggers. It never gets a tag and is expected to answer with the default one.
    Object* gate = Make("Gate", Vector3(0.0f, 0.0f, 2.0f));
    AddBox(gate, Vectors::one, true);
    world().Step();

    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        const char* tag;  // null: no hit
        float distance;
    };
    // Each row changes what may answer: with the wall's layer masked out the ray goes on to the
    // coin at 10 - 0.5 = 9.5, and with a layer none of the three was put on it finds nothing.
    const Case cases[] = {
        {Physics::kAllLayers, QueryTriggerInteraction::Ignore, "Wall", 4.5f},
        {~LayerMask::Layer(8), QueryTriggerInteraction::Ignore, "Coin", 9.5f},
        {LayerMask::Layer(8), QueryTriggerInteraction::Ignore, "Wall", 4.5f},
        {LayerMask::Layer(3), QueryTriggerInteraction::Ignore, nullptr, 0.0f},
        {Physics::kAllLayers, QueryTriggerInteraction::Collide, "Untagged", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        const bool found = Physics::Raycast(Vectors::zero, Vectors::forward, hit, Mathf::kInfinity, c.mask, c.triggers);
        // Fatal, because the lines below read hit.collider, which means nothing after a miss.
        ASSERT_EQ(found, c.tag != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->tag(), c.tag);
        EXPECT_EQ(hit.object(), &hit.collider->object());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along z, so the hit point's z equals the distance.
        ExpectNear(hit.point, Vector3(0.0f, 0.0f, c.distance), 1e-3f);
        ExpectNear(hit.normal, Vectors::back, 1e-3f);
    }
    // The wall's face at 4.5 lies beyond a reach of 4.0 and within one of 4.6.
    EXPECT_FALSE(Physics::Raycast(Vectors::zero, Vectors::forward, 4.0f));
    EXPECT_TRUE(Physics::Raycast(Vectors::zero, Vectors::forward, 4.6f));

    // With the default arguments the gate is left out as a trigger. The hits are expected nearest
    // first, the wall before the coin.
    const std::vector<RaycastHit> all = Physics::RaycastAll(Vectors::zero, Vectors::forward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->tag(), "Wall");
    EXPECT_EQ(all[1].collider->tag(), "Coin");
}

// A ray no moving collider can answer walks only the colliders without a body; it must still see the ones added,
// moved and removed since the latest step, and a moving one that took the ray's layer at that step.
TEST_F(QueriesTest, RaysPastEveryMovingColliderSeeTheFixedOnesAsTheyNowStand) {
    Object* wall = Make("Wall", Vector3(0.0f, 0.0f, 5.0f));
    wall->SetLayer(8);
    AddBox(wall, Vectors::one);
    Object* cart = Make("Cart", Vector3(0.0f, 0.0f, 2.0f));
    cart->SetLayer(9);
    AddBody(cart, true);
    AddBox(cart, Vectors::one);
    // A trigger on the wall's layer that rides on the cart's body. It stands at 2 - 1 = 1, so its
    // front face is at 0.5, in front of both the cart and the wall.
    Object* sensor = Object::Create("Sensor", cart);
    sensor->SetLayer(8);
    sensor->transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    AddBox(sensor, Vectors::one, true);
    world().Step();

    const auto nearest = [](int mask, QueryTriggerInteraction triggers) {
        RaycastHit hit;
        // -1 stands for a miss, so a collider that went missing cannot pass for a hit.
        if (!Physics::Raycast(Vectors::zero, Vectors::forward, hit, Mathf::kInfinity, mask, triggers)) return -1.0f;
        return hit.distance;
    };
    const int wallLayer = LayerMask::Layer(8);
    // With triggers ignored, nothing on a body can answer for layer 8: the cart is on layer 9 and
    // the sensor is a trigger. Asking for triggers in the next line brings the sensor in, so there
    // the moving colliders count again.
    EXPECT_NEAR(nearest(wallLayer, QueryTriggerInteraction::Ignore), 4.5f, 1e-3f);
    EXPECT_NEAR(nearest(wallLayer, QueryTriggerInteraction::Collide), 0.5f, 1e-3f);
    EXPECT_NEAR(nearest(LayerMask::Layer(9), QueryTriggerInteraction::Ignore), 1.5f, 1e-3f);

    // Made after the latest step and above the ray, reaching down to y 4.5. The wall must still
    // answer, before the gate has been through any step.
    Object* gate = Make("Gate", Vector3(0.0f, 5.0f, 3.0f));
    gate->SetLayer(8);
    AddBox(gate, Vectors::one);
    EXPECT_NEAR(nearest(wallLayer, QueryTriggerInteraction::Ignore), 4.5f, 1e-3f);
    gate->transform().SetPosition({0.0f, 0.0f, 3.0f});
    // The gate now stands on the ray at 3 and is met at 2.5, after a sync and without a step.
    Physics::SyncTransforms();
    EXPECT_NEAR(nearest(wallLayer, QueryTriggerInteraction::Ignore), 2.5f, 1e-3f);
    // Gate and wall answer. The sensor shares their layer but stays out, as triggers are ignored
    // by default.
    EXPECT_EQ(Physics::RaycastAll(Vectors::zero, Vectors::forward, Mathf::kInfinity, wallLayer).size(), 2u);
    // Neither a step nor a sync follows, so the very next ray must already pass the place where
    // the gate stood.
    gate->SetActive(false);
    EXPECT_NEAR(nearest(wallLayer, QueryTriggerInteraction::Ignore), 4.5f, 1e-3f);

    // The cart's solid box joins the ray's layer, so from this step on the same mask must reach a
    // collider on a body: its face is at 2 - 0.5 = 1.5.
    cart->SetLayer(8);
    world().Step();
    EXPECT_NEAR(nearest(wallLayer, QueryTriggerInteraction::Ignore), 1.5f, 1e-3f);
}

// A collider without a body that keeps moving and turning (a booster pad riding the tube) is found where it
// stands at every step, never where it stood or where it is heading, also after others beside it went; and so
// is one that jumps far.
TEST_F(QueriesTest, AFixedColliderMovingEveryStepIsFoundWhereItNowStands) {
    // The posts stand 10 above the rays and never answer one. They are there to be taken away
    // while the pad moves.
    std::vector<Object*> posts;
    for (int i = 0; i < 6; ++i) {
        posts.push_back(Make("Post", Vector3(4.0f * static_cast<float>(i), 10.0f, 5.0f)));
        AddBox(posts.back(), Vectors::one);
    }
    Object* pad = Make("Pad", Vector3(0.0f, 0.0f, 5.0f));
    AddBox(pad, Vectors::one);
    world().Step();
    const auto distanceAhead = [](float x) {
        RaycastHit hit;
        return Physics::Raycast(Vector3(x, 0.0f, 0.0f), Vectors::forward, hit, 20.0f) ? hit.distance : -1.0f;
    };
    for (int step = 1; step <= 80; ++step) {
        const float x = 0.3f * static_cast<float>(step);
        const Quaternion turn = AngleAxis(3.0f * static_cast<float>(step), Vectors::forward);
        // The pad slides 0.3 and turns 3 degrees a step about the z axis. A turn about the ray's
        // own direction leaves the front face at 4.5, so the distance stays the same however far
        // it has turned.
        pad->transform().SetPositionAndRotation({x, 0.0f, 5.0f}, turn);
        Physics::SyncTransforms();
        SCOPED_TRACE(step);
        // Steps 20, 40, 60 and 80 switch off posts 1 to 4, after the sync and just before the
        // rays, so the pad must be found although a neighbour has just gone.
        if (step % 20 == 0) posts[static_cast<std::size_t>(step / 20)]->SetActive(false);
        EXPECT_NEAR(distanceAhead(x), 4.5f, 1e-3f);
        // A turned unit square reaches at most 0.71 from its centre, so rays 1 to either side must
        // miss. A pad still found three steps back, 0.9 behind, would be hit by the first of them.
        EXPECT_EQ(distanceAhead(x - 1.0f), -1.0f);
        EXPECT_EQ(distanceAhead(x + 1.0f), -1.0f);
    }
    // A jump from x 24 to 100 in one go, with nothing in between; the place it left must be empty
    // at once.
    pad->transform().SetPosition({100.0f, 0.0f, 5.0f});
    Physics::SyncTransforms();
    EXPECT_NEAR(distanceAhead(100.0f), 4.5f, 1e-3f);
    EXPECT_EQ(distanceAhead(24.0f), -1.0f);
}

TEST_F(QueriesTest, UnlimitedRayHitsTenThousandUnitsAway) {
    // The box is 2 deep, so its front face is at exactly 10000, and the ball of radius 1 below
    // gives the same distance.
    AddBox(Make("FarBox", Vector3(0.0f, 0.0f, 10001.0f)), Vector3(2.0f));
    AddSphere(Make("FarBall", Vector3(0.0f, -10001.0f, 0.0f)), 1.0f);
    world().Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vectors::zero, Vectors::forward, hit));
    EXPECT_EQ(hit.collider->name(), "FarBox");
    // Near 10000 neighbouring floats are about 0.001 apart, so the tolerance is wider here than in
    // the tests close to the origin.
    EXPECT_NEAR(hit.distance, 10000.0f, 0.01f);
    ASSERT_TRUE(Physics::Raycast(Ray(Vectors::zero, Vectors::down), hit));
    EXPECT_EQ(hit.collider->name(), "FarBall");
    EXPECT_NEAR(hit.distance, 10000.0f, 0.01f);
    ExpectNear(hit.normal, Vectors::up, 1e-3f);
}

// Frames along a path: straight ahead, or a quarter circle turning right.
std::vector<TubeFrame> Path(bool curved) {
    std::vector<TubeFrame> frames;
    const float bendRadius = 20.0f;
    for (int i = 0; i <= 20; ++i) {
        // Runs from 0 to 1 over 21 frames, so frame 10 is exactly halfway along.
        const float t = static_cast<float>(i) / 20.0f;
        if (!curved) {
            frames.push_back({Vector3(0.0f, 0.0f, 20.0f * t), kIdentityRotation});
            continue;
        }
        // A quarter turn about a centre 20 to the right: the path starts at the origin heading
        // along z and ends at (20, 0, 20) heading along x.
        const float angle = 0.5f * kPi * t;
        const Vector3 position(bendRadius * (1.0f - std::cos(angle)), 0.0f, bendRadius * std::sin(angle));
        // The derivative of the position by the angle, divided by the bend radius. It has unit
        // length already, as sine and cosine squared add up to 1.
        const Vector3 tangent(std::sin(angle), 0.0f, std::cos(angle));
        frames.push_back({position, LookRotation(tangent)});
    }
    return frames;
}

// The open arc is in degrees and cut out of the top of the tube; 0 leaves the ring closed.
struct TubeCase {
    const char* name;
    bool curved;
    float openArc;
};

class TubeRayTest : public QueriesTest, public ::testing::WithParamInterface<TubeCase> {};

TEST_P(TubeRayTest, RayFromTheAxisHitsTheInnerWallWithANormalTowardsTheAxis) {
    const float radius = 2.0f;
    const int sides = 16;
    const std::vector<TubeFrame> frames = Path(GetParam().curved);
    Object* tube = Make("Tube", Vectors::zero);
    tube->SetTag("tube");
    tube->AddComponent<MeshCollider>()->SetSharedMesh(ProceduralMesh::Tube(frames, radius, sides, GetParam().openArc));
    world().Step();

    // The middle frame keeps the rays well away from both open ends. On the curved path it lies at
    // 45 degrees, at about (5.86, 0, 14.14).
    const TubeFrame& frame = frames[10];
    const Vector3 axis = frame.position;
    // Across the path from its axis: straight down, and down and to either side.
    for (float degrees : {0.0f, 30.0f, -50.0f}) {
        const float angle = degrees * kDeg2Rad;
        // The angle is measured from straight down within the frame's cross-section, then turned
        // to match the path. The 120 degree opening starts 120 degrees from the bottom, so all
        // three rays meet wall on the open tube too.
        const Vector3 direction = frame.rotation * Vector3(std::sin(angle), -std::cos(angle), 0.0f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(axis, direction, hit, 10.0f));
        EXPECT_EQ(hit.collider->tag(), "tube");
        // Sixteen flat sides come closest to the axis at their middles, 2 * cos(11.25 degrees) =
        // 1.96, and reach the full radius of 2 at their edges. A hit must lie between the two.
        EXPECT_GT(hit.distance, radius * std::cos(kPi / sides) - 1e-3f);
        EXPECT_LT(hit.distance, radius + 1e-3f);
        // A facet of the ring faces the axis; the hit point may be off its middle by half a facet.
        const Vector3 towardsAxis = glm::normalize(axis - hit.point);
        // Rounding can lift the dot product of two unit vectors slightly above 1, where acos would
        // give NaN.
        const float offAxis = std::acos(std::min(1.0f, glm::dot(hit.normal, towardsAxis)));
        EXPECT_LT(offAxis, kPi / sides + 0.05f);
    }
    // From high above, down through the tube: the outer face of the roof is a back face and the ray passes on to
    // the floor; an open slide has no roof at all.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(axis + Vector3(0.0f, 10.0f, 0.0f), Vectors::down, hit));
    // The floor is at the full radius below the axis because a corner of the ring lies at the very
    // bottom. The facets beside it tilt by about 11 degrees, hence the looser bound on the normal.
    EXPECT_NEAR(hit.point.y, -radius, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Paths, TubeRayTest,
                         ::testing::Values(TubeCase{"straightClosed", false, 0.0f},
                                           TubeCase{"curvedClosed", true, 0.0f},
                                           TubeCase{"curvedOpen", true, 120.0f}),
                         test_names::ByName());

TEST_F(QueriesTest, BoxAndSphereGiveClosestPointAndBounds) {
    Object* crate = Make("Crate", Vector3(1.0f, 2.0f, 3.0f));
    crate->transform().SetRotation(Euler(0.0f, 45.0f, 0.0f));
    BoxCollider* box = AddBox(crate, Vector3(2.0f));
    box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
    Object* ball = Make("Ball", Vectors::zero);
    ball->transform().SetLocalScale(Vector3(2.0f));
    SphereCollider* sphere = AddSphere(ball, 0.5f);
    sphere->SetCenter(Vector3(1.0f, 0.0f, 0.0f));

    const float diagonal = std::sqrt(2.0f);
    const Bounds boxBounds = box->bounds();
    // The collider's centre is 1 above the object and a turn about y leaves that alone. The turned
    // square of side 2 reaches half its diagonal, 1.41, along x and z, while its height stays 1
    // either way.
    ExpectNear(boxBounds.center, Vector3(1.0f, 3.0f, 3.0f), 1e-4f);
    ExpectNear(boxBounds.extents, Vector3(diagonal, 1.0f, diagonal), 1e-4f);
    // Straight out along x the nearest point is on the box's upright edge. The point in the next
    // line lies inside the box and comes back unchanged.
    ExpectNear(box->ClosestPoint(Vector3(10.0f, 3.0f, 3.0f)), Vector3(1.0f + diagonal, 3.0f, 3.0f), 1e-4f);
    ExpectNear(box->ClosestPoint(Vector3(1.2f, 3.5f, 3.1f)), Vector3(1.2f, 3.5f, 3.1f), 1e-5f);

    const Bounds sphereBounds = sphere->bounds();
    // The object's scale of 2 acts on both centre and radius: the centre moves from 1 to 2 and the
    // radius grows from 0.5 to 1. The point at x 5 is therefore closest to x 3.
    ExpectNear(sphereBounds.center, Vector3(2.0f, 0.0f, 0.0f), 1e-5f);
    ExpectNear(sphereBounds.size(), Vector3(2.0f), 1e-5f);
    ExpectNear(sphere->ClosestPoint(Vector3(5.0f, 0.0f, 0.0f)), Vector3(3.0f, 0.0f, 0.0f), 1e-5f);
    ExpectNear(sphere->ClosestPoint(Vector3(2.2f, 0.1f, 0.0f)), Vector3(2.2f, 0.1f, 0.0f), 1e-6f);

    // A disabled collider reports bounds without size, so a caller cannot take them for the place
    // where it last stood.
    sphere->SetEnabled(false);
    EXPECT_EQ(sphere->bounds().size(), Vectors::zero);
}

TEST_F(QueriesTest, CapsuleAndMeshClosestPoints) {
    auto* capsule = Make("Pill", Vectors::zero)->AddComponent<CapsuleCollider>();
    // Axis 2 is z. The expected points show the default shape, a radius of 0.5 and a height of 2
    // with the caps, so the tip is at z 1.
    capsule->SetDirection(2);
    ExpectNear(capsule->ClosestPoint(Vector3(0.0f, 0.0f, 5.0f)), Vector3(0.0f, 0.0f, 1.0f), 1e-5f);
    // At z 0.2 the point is beside the straight part, which runs from -0.5 to 0.5, so the nearest
    // point lies straight sideways.
    ExpectNear(capsule->ClosestPoint(Vector3(3.0f, 0.0f, 0.2f)), Vector3(0.5f, 0.0f, 0.2f), 1e-5f);

    auto* floor = Make("Floor", Vector3(0.0f, -1.0f, 0.0f))->AddComponent<MeshCollider>();
    floor->SetSharedMesh(ProceduralMesh::Plane(4.0f, 4.0f));
    // The plane spans 2 to each side at y -1: x 1 is within it and kept, z 5 is cut to the edge at
    // 2.
    ExpectNear(floor->ClosestPoint(Vector3(1.0f, 3.0f, 5.0f)), Vector3(1.0f, -1.0f, 2.0f), 1e-5f);
    ExpectNear(floor->bounds().size(), Vector3(4.0f, 0.0f, 4.0f), 1e-4f);
}

// Mesh colliders share the collision tree of their mesh: each keeps its own scale, and an edited mesh is read
// again when it is set once more.
TEST_F(QueriesTest, CollidersSharingAMeshKeepTheirScaleAndSeeItsEdits) {
    const MeshPtr plane = ProceduralMesh::Plane(4.0f, 4.0f);
    auto* small = Make("Small", Vectors::zero)->AddComponent<MeshCollider>();
    small->SetSharedMesh(plane);
    Object* large = Make("Large", Vector3(10.0f, 0.0f, 0.0f));
    large->transform().SetLocalScale(Vector3(3.0f, 1.0f, 3.0f));
    large->AddComponent<MeshCollider>()->SetSharedMesh(plane);
    world().Step();

    struct Case {
        float x;
        const char* hit;  // null: nothing
    };
    // The small plane covers x -2 to 2 and the large one 4 to 16, so x 3 falls in the gap. Without
    // its scale the large one would cover just 8 to 12, and the rays at 5 and 15 would miss.
    for (const Case& c : {Case{0.0f, "Small"}, Case{3.0f, nullptr}, Case{5.0f, "Large"}, Case{15.0f, "Large"}}) {
        RaycastHit hit;
        const bool found = Physics::Raycast(Vector3(c.x, 5.0f, 0.0f), Vectors::down, hit);
        EXPECT_EQ(found ? hit.collider->object().name() : "", c.hit ? c.hit : "") << "at x " << c.x;
    }

    // The vertices are changed in place, so the mesh pointer stays the same. The edit has to be
    // marked before the mesh is set again, and setting the same pointer must not be taken for no
    // change.
    for (Vector3& v : plane->vertices()) v.y += 1.0f;
    plane->MarkChanged();
    small->SetSharedMesh(plane);
    world().Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 5.0f, 0.0f), Vectors::down, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
}

TEST_F(QueriesTest, SphereCastAndOverlapSphere) {
    // The post starts at x 0.3, so a thin ray at x 0 passes it while a sphere of radius 0.5
    // touches its front edge at z 9.5.
    Object* post = Make("Post", Vector3(0.8f, 0.0f, 10.0f));
    AddBox(post, Vectors::one);
    Object* coin = Make("Coin", Vector3(0.0f, 0.0f, 3.0f));
    AddSphere(coin, 0.5f, true);
    world().Step();

    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vectors::zero, Vectors::forward, hit));
    ASSERT_TRUE(Physics::SphereCast(Vectors::zero, 0.5f, Vectors::forward, hit));
    EXPECT_EQ(hit.collider->name(), "Post");
    EXPECT_NEAR(hit.point.z, 9.5f, 0.01f);

    // The sphere and the coin overlap, their centres being 0.8 apart with radii adding up to 1.
    // The coin is a trigger, though, and the default call leaves it out.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 3.8f), 0.5f).empty());
    const auto found =
        Physics::OverlapSphere(Vector3(0.0f, 0.0f, 3.8f), 0.5f, Physics::kAllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "Coin");
}

}  // namespace
}  // namespace engine::testing
