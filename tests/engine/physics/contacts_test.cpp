#include <gmock/gmock.h>

#include "engine/render/procedural_mesh.h"
#include "physics_fixture.h"
#include "tests/param_name.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class ContactsTest : public PhysicsTest {};

std::vector<std::string> Collapsed(const std::vector<std::string>& events) {
    std::vector<std::string> collapsed;
    for (const std::string& event : events) {
        if (collapsed.empty() || collapsed.back() != event) collapsed.push_back(event);
    }
    return collapsed;
}

TEST_F(ContactsTest, FallingSphereEntersStaysOnTheBoxAndExitsWhenLifted) {
    Object* floor = Make("Floor", Vectors::zero);
    AddBox(floor, Vector3(10.0f, 1.0f, 10.0f));
    auto* floorLog = floor->AddComponent<ContactLog>();
    Object* ball = Make("Ball", Vector3(0.0f, 3.0f, 0.0f));
    AddSphere(ball, 0.5f);
    Rigidbody* body = AddBody(ball);
    auto* ballLog = ball->AddComponent<ContactLog>();

    ASSERT_TRUE(world().StepUntil([&] { return !ballLog->events.empty(); }, 200));
    EXPECT_EQ(ballLog->events.front(), "CollisionEnter Floor");
    const Collision& landing = ballLog->collisions.front();
    EXPECT_EQ(landing.rigidbody, nullptr);
    ASSERT_GT(landing.contactCount(), 0);
    ExpectNear(landing.GetContact(0).normal, Vectors::up, 0.05f);
    EXPECT_NEAR(landing.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_GT(landing.relativeVelocity.y, 4.0f);  // the floor rises towards the falling ball, as the ball sees it
    ExpectNear(floorLog->collisions.front().GetContact(0).normal, Vectors::down, 0.05f);

    world().Step(30);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
    EXPECT_THAT(Collapsed(ballLog->events), ElementsAre("CollisionEnter Floor", "CollisionStay Floor"));

    ball->transform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    body->SetVelocity(Vectors::zero);
    world().Step(2);
    EXPECT_THAT(Collapsed(ballLog->events),
                ElementsAre("CollisionEnter Floor", "CollisionStay Floor", "CollisionExit Floor"));
    EXPECT_THAT(Collapsed(floorLog->events),
                ElementsAre("CollisionEnter Ball", "CollisionStay Ball", "CollisionExit Ball"));
}

// A resting box touches at its corners: every point of the pair comes in its one collision, none in another.
TEST_F(ContactsTest, ABoxRestingFlatHearsAllItsCornersInOneCollision) {
    Object* floor = Make("Floor", Vectors::zero);
    AddBox(floor, Vector3(10.0f, 1.0f, 10.0f));
    Object* crate = Make("Crate", Vector3(0.0f, 1.5f, 0.0f));
    AddBox(crate, Vector3(1.0f, 1.0f, 1.0f));
    AddBody(crate);
    auto* crateLog = crate->AddComponent<ContactLog>();

    world().Step(60);
    crateLog->events.clear();
    crateLog->collisions.clear();
    world().Step(1);
    ASSERT_THAT(crateLog->events, ElementsAre("CollisionStay Floor"));
    const Collision& resting = crateLog->collisions.front();
    ASSERT_GE(resting.contactCount(), 3);
    for (int i = 0; i < resting.contactCount(); ++i) {
        ExpectNear(resting.GetContact(i).normal, Vectors::up, 0.05f);
        EXPECT_NEAR(resting.GetContact(i).point.y, 0.5f, 0.05f);
    }
}

struct KinematicPassCase {
    const char* name;
    bool moverIsTrigger;
    bool moveWithMovePosition;
};

class KinematicThroughTriggerTest : public ContactsTest, public ::testing::WithParamInterface<KinematicPassCase> {};

TEST_P(KinematicThroughTriggerTest, GivesOneEnterAndOneExitToBothSides) {
    Object* gate = Make("Gate", Vector3(0.0f, 0.0f, 10.0f));
    AddBox(gate, Vector3(4.0f, 4.0f, 1.0f), true);
    auto* gateLog = gate->AddComponent<ContactLog>();
    Object* racer = Make("Racer", Vectors::zero);
    auto* capsule = racer->AddComponent<CapsuleCollider>();
    capsule->SetIsTrigger(GetParam().moverIsTrigger);
    Rigidbody* body = AddBody(racer, true);
    auto* racerLog = racer->AddComponent<ContactLog>();

    for (int frame = 1; frame <= 40; ++frame) {
        const Vector3 next(0.0f, 0.0f, 0.5f * static_cast<float>(frame));
        if (GetParam().moveWithMovePosition) {
            body->MovePosition(next);
        } else {
            racer->transform().SetPosition(next);
        }
        world().Step();
    }
    EXPECT_NEAR(racer->transform().position().z, 20.0f, 1e-4f);
    EXPECT_THAT(racerLog->events, ElementsAre("TriggerEnter Gate", "TriggerExit Gate"));
    EXPECT_THAT(gateLog->events, ElementsAre("TriggerEnter Racer", "TriggerExit Racer"));
}

INSTANTIATE_TEST_SUITE_P(Movers, KinematicThroughTriggerTest,
                         ::testing::Values(KinematicPassCase{"triggerMovedByTransform", true, false},
                                           KinematicPassCase{"colliderMovedByTransform", false, false},
                                           KinematicPassCase{"triggerMovedByMovePosition", true, true}),
                         test_names::ByName());

TEST_F(ContactsTest, KinematicTriggerSeesTheTubeItSlidesOnAndLeavesItAtTheAxis) {
    std::vector<TubeFrame> frames;
    for (int i = 0; i <= 10; ++i)
        frames.push_back({Vector3(0.0f, 0.0f, 2.0f * static_cast<float>(i)), kIdentityRotation});
    Object* tube = Make("Tube", Vectors::zero);
    tube->AddComponent<MeshCollider>()->SetSharedMesh(ProceduralMesh::Tube(frames, 2.0f, 16, 90.0f));
    auto* tubeLog = tube->AddComponent<ContactLog>();
    Object* racer = Make("Racer", Vector3(0.0f, -1.5f, -3.0f));
    AddSphere(racer, 0.5f, true);
    AddBody(racer, true);
    auto* racerLog = racer->AddComponent<ContactLog>();

    world().Step();
    EXPECT_TRUE(racerLog->events.empty());
    for (int frame = 0; frame < 10; ++frame) {
        racer->transform().Translate(Vector3(0.0f, 0.0f, 1.0f));
        world().Step();
    }
    racer->transform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    world().Step();
    EXPECT_THAT(racerLog->events, ElementsAre("TriggerEnter Tube", "TriggerExit Tube"));
    EXPECT_THAT(tubeLog->events, ElementsAre("TriggerEnter Racer", "TriggerExit Racer"));
}

// The trigger rides the wall of a tube of radius 2; then the tube's mesh is swapped for one of radius 4 around it,
// whose bounds still hold the trigger: it must leave, though the triangle it touched last stood where it is.
TEST_F(ContactsTest, ATubeGivenAWiderMeshIsLeftByTheTriggerOnItsWall) {
    const auto tube = [](float radius) {
        std::vector<TubeFrame> frames;
        for (int i = 0; i <= 4; ++i)
            frames.push_back({Vector3(0.0f, 0.0f, 2.0f * static_cast<float>(i)), kIdentityRotation});
        return ProceduralMesh::Tube(frames, radius, 16, 90.0f);
    };
    Object* tubeObject = Make("Tube", Vectors::zero);
    auto* surface = tubeObject->AddComponent<MeshCollider>();
    surface->SetSharedMesh(tube(2.0f));
    Object* racer = Make("Racer", Vector3(0.0f, -1.6f, 2.0f));
    AddSphere(racer, 0.5f, true);
    AddBody(racer, true);
    auto* log = racer->AddComponent<ContactLog>();
    for (int frame = 0; frame < 3; ++frame) {
        racer->transform().Translate(Vector3(0.0f, 0.0f, 0.5f));
        world().Step();
    }
    surface->SetSharedMesh(tube(4.0f));
    world().Step();
    EXPECT_THAT(log->events, ElementsAre("TriggerEnter Tube", "TriggerExit Tube"));
}

TEST_F(ContactsTest, StaticAndKinematicSolidsReportNothing) {
    Object* wall = Make("Wall", Vectors::zero);
    AddBox(wall, Vectors::one);
    auto* wallLog = wall->AddComponent<ContactLog>();
    Object* mover = Make("Mover", Vectors::zero);
    AddSphere(mover, 1.0f);
    AddBody(mover, true);
    Object* statue = Make("Statue", Vector3(0.5f, 0.0f, 0.0f));
    AddSphere(statue, 1.0f);
    world().Step(3);
    EXPECT_TRUE(wallLog->events.empty());
}

enum class Leave { Deactivate, Destroy, DisableCollider };

class LeavingTest : public ContactsTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavingTest, ALeavingObjectSendsNoExit) {
    Object* coin = Make("Coin", Vectors::zero);
    AddSphere(coin, 1.0f, true);
    auto* coinLog = coin->AddComponent<ContactLog>();
    Object* racer = Make("Racer", Vector3(0.0f, 0.0f, 5.0f));
    SphereCollider* racerCollider = AddSphere(racer, 0.5f, true);
    AddBody(racer, true);
    world().Step();
    racer->transform().SetPosition(Vectors::zero);
    world().Step();
    ASSERT_THAT(coinLog->events, ElementsAre("TriggerEnter Racer"));

    switch (GetParam()) {
        case Leave::Deactivate: racer->SetActive(false); break;
        case Leave::Destroy: Destroy(racer); break;
        case Leave::DisableCollider: racerCollider->SetEnabled(false); break;
    }
    world().Step(3);
    EXPECT_THAT(coinLog->events, ElementsAre("TriggerEnter Racer"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         ::testing::Values(Leave::Deactivate, Leave::Destroy, Leave::DisableCollider),
                         [](const auto& info) -> std::string {
                             switch (info.param) {
                                 case Leave::Deactivate: return "deactivate";
                                 case Leave::Destroy: return "destroy";
                                 case Leave::DisableCollider: return "disableCollider";
                             }
                             return "unknown";
                         });

// A racer's part collects the coin it enters: the listeners after it on the part, those on the racer's body
// object and the coin's own hear nothing of a pair that is gone.
class CoinCollector : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        events.push_back("TriggerEnter " + other.name());
        other.object().SetActive(false);
    }
    std::vector<std::string> events;
};

TEST_F(ContactsTest, AListenerThatEndsThePairSilencesEveryoneAfterIt) {
    Object* racer = Make("Racer", Vector3(0.0f, 0.0f, 5.0f));
    AddBody(racer, true);
    Object* skin = Object::Create("Skin", racer);
    AddSphere(skin, 0.5f, true);
    auto* collector = skin->AddComponent<CoinCollector>();
    auto* skinLog = skin->AddComponent<ContactLog>();
    auto* racerLog = racer->AddComponent<ContactLog>();
    Object* coin = Make("Coin", Vectors::zero);
    AddSphere(coin, 1.0f, true);
    auto* coinLog = coin->AddComponent<ContactLog>();
    world().Step();
    racer->transform().SetPosition(Vectors::zero);
    world().Step(2);
    EXPECT_THAT(collector->events, ElementsAre("TriggerEnter Coin"));
    EXPECT_TRUE(skinLog->events.empty());
    EXPECT_TRUE(racerLog->events.empty());
    EXPECT_TRUE(coinLog->events.empty());
}

TEST_F(ContactsTest, ReactivatedColliderEntersAgain) {
    Object* coin = Make("Coin", Vectors::zero);
    AddSphere(coin, 1.0f, true);
    auto* coinLog = coin->AddComponent<ContactLog>();
    Object* racer = Make("Racer", Vectors::zero);
    AddSphere(racer, 0.5f);
    AddBody(racer, true);
    world().Step();
    racer->SetActive(false);
    world().Step();
    racer->SetActive(true);
    world().Step();
    EXPECT_THAT(coinLog->events, ElementsAre("TriggerEnter Racer", "TriggerEnter Racer"));
}

// A trigger rescaled every step is rebuilt every step; the pairs it already has must survive that, and the
// colliders it grows into must each enter once.
TEST_F(ContactsTest, ATriggerGrowingEveryStepEntersWhatItReachesOnceAndKeepsWhatItTouches) {
    Object* carrier = Make("Carrier", Vectors::zero);
    AddBody(carrier, true);
    Object* ball = Object::Create("Ball", carrier);
    AddSphere(ball, 1.0f, true);
    auto* ballLog = ball->AddComponent<ContactLog>();
    AddSphere(Make("Near", Vector3(1.2f, 0.0f, 0.0f)), 0.5f);
    AddSphere(Make("Far", Vector3(-3.0f, 0.0f, 0.0f)), 0.5f);

    world().Step();
    EXPECT_THAT(ballLog->events, ElementsAre("TriggerEnter Near"));
    for (int step = 1; step <= 20; ++step) {
        ball->transform().SetLocalScale(Vector3(1.0f + 0.1f * static_cast<float>(step)));
        world().Step();
    }
    EXPECT_THAT(ballLog->events, ElementsAre("TriggerEnter Near", "TriggerEnter Far"));
}

TEST_F(ContactsTest, ChildColliderIsPartOfItsParentsBodyAndBothObjectsHearIt) {
    Object* floor = Make("Floor", Vectors::zero);
    AddBox(floor, Vector3(10.0f, 1.0f, 10.0f));
    Object* cart = Make("Cart", Vector3(0.0f, 3.0f, 0.0f));
    AddBody(cart);
    auto* cartLog = cart->AddComponent<ContactLog>();
    Object* wheel = Object::Create("Wheel", cart);
    wheel->transform().SetLocalPosition(Vector3(0.0f, -1.0f, 0.0f));
    SphereCollider* wheelCollider = AddSphere(wheel, 0.5f);
    auto* wheelLog = wheel->AddComponent<ContactLog>();

    EXPECT_EQ(wheelCollider->attachedRigidbody(), cart->GetComponent<Rigidbody>());
    ASSERT_TRUE(world().StepUntil([&] { return !cartLog->events.empty(); }, 200));
    EXPECT_EQ(cartLog->events.front(), "CollisionEnter Floor");
    EXPECT_EQ(wheelLog->events.front(), "CollisionEnter Floor");
    world().Step(30);
    // The body rests on its wheel: the cart's origin floats a wheel's offset above the ground.
    EXPECT_NEAR(cart->transform().position().y, 2.0f, 0.05f);
    EXPECT_NEAR(wheel->transform().position().y, 1.0f, 0.05f);
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
    Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    Object* floor = Make("Floor", Vectors::zero);
    floor->SetLayer(10);
    AddBox(floor, Vector3(10.0f, 1.0f, 10.0f));
    Object* ball = Make("Ball", Vector3(0.0f, 2.0f, 0.0f));
    ball->SetLayer(9);
    AddSphere(ball, 0.5f);
    AddBody(ball);
    auto* log = ball->AddComponent<ContactLog>();
    world().Step(60);
    EXPECT_TRUE(log->events.empty());
    EXPECT_LT(ball->transform().position().y, -2.0f);
}

// Objects are paired only with those whose layers meet theirs, whichever layers the rest of the field is on:
// standing still (so in a fixed tree) or moving, on the mover's own layer or another.
TEST_F(ContactsTest, AMoverMeetsWhatItsLayerMeetsStillOrMovingAndPassesTheRest) {
    Physics::IgnoreLayerCollision(9, 10);
    const auto make = [&](const char* name, float x, int layer, bool trigger) {
        Object* object = Make(name, Vector3(x, 0.0f, 0.0f));
        object->SetLayer(layer);
        AddBox(object, Vectors::one, trigger);
        return object;
    };
    make("Wall0", -4.0f, 0, false);
    make("Wall10", 0.0f, 10, true);
    make("Wall9", 4.0f, 9, true);
    Object* mover = make("Mover", -10.0f, 9, true);
    AddBody(mover, true);
    auto* log = mover->AddComponent<ContactLog>();
    Object* rider = make("Rider", -10.0f, 10, true);
    AddBody(rider, true);
    Object* oncoming = make("Oncoming", 10.0f, 0, true);
    AddBody(oncoming, true);
    world().Step(5);  // long enough for everything to count as standing still

    for (int step = 1; step <= 40; ++step) {
        const float travel = 0.5f * static_cast<float>(step);
        mover->transform().SetPosition(Vector3(-10.0f + travel, 0.0f, 0.0f));
        rider->transform().SetPosition(Vector3(-10.0f + travel, 0.0f, 0.0f));
        oncoming->transform().SetPosition(Vector3(10.0f - travel, 0.0f, 0.0f));
        world().Step();
    }
    EXPECT_THAT(log->events, ElementsAre("TriggerEnter Wall0", "TriggerExit Wall0", "TriggerEnter Oncoming",
                                         "TriggerExit Oncoming", "TriggerEnter Wall9", "TriggerExit Wall9"));
}

// A trigger asks only whether it touches: a pair whose bounds overlap may still be apart, by a face, an edge
// across an edge, or a corner. Each pair is turned as a whole, so that no separating axis is a world axis.
struct TriggerReachCase {
    const char* name;
    bool sphere;      // the mover: a sphere of radius 0.5, or a unit box turned 45 degrees about x
    Vector3 offset;   // of the mover from the unit box it meets
    bool boxTurned;   // that box turned 45 degrees about z
    bool touching;
};

class TriggerReachTest : public ContactsTest, public ::testing::WithParamInterface<TriggerReachCase> {};

TEST_P(TriggerReachTest, TouchesOnlyWhereTheShapesMeet) {
    const TriggerReachCase& reach = GetParam();
    const Quaternion pair = Euler(30.0f, 40.0f, 0.0f);
    Object* box = Make("Box", Vectors::zero);
    box->transform().SetRotation(reach.boxTurned ? pair * Euler(0.0f, 0.0f, 45.0f) : pair);
    AddBox(box, Vectors::one, true);
    Object* mover = Make("Mover", pair * reach.offset);
    if (reach.sphere) {
        AddSphere(mover, 0.5f, true);
    } else {
        mover->transform().SetRotation(pair * Euler(45.0f, 0.0f, 0.0f));
        AddBox(mover, Vectors::one, true);
    }
    AddBody(mover, true);
    auto* log = mover->AddComponent<ContactLog>();
    world().Step();
    EXPECT_EQ(log->events, reach.touching ? std::vector<std::string>{"TriggerEnter Box"} : std::vector<std::string>{});
}

// Two diamonds edge to edge: the turned box's top edge (along z, 0.707 above its centre) under the mover's bottom
// edge (along x, 0.707 below its centre), 0.05 apart or overlapping by 0.05; a sphere off the square box's corner
// (0.5, 0.5, 0.5) at 0.606 from it or over it at 0.433; a sphere 0.02 off the box's top face.
INSTANTIATE_TEST_SUITE_P(Shapes, TriggerReachTest,
                         ::testing::Values(TriggerReachCase{"edgesApart", false, {0.0f, 1.464f, 0.0f}, true, false},
                                           TriggerReachCase{"edgesCrossing", false, {0.0f, 1.364f, 0.0f}, true, true},
                                           TriggerReachCase{"sphereOffTheCorner", true, {0.85f, 0.85f, 0.85f}, false,
                                                            false},
                                           TriggerReachCase{"sphereOverTheCorner", true, {0.75f, 0.75f, 0.75f}, false,
                                                            true},
                                           TriggerReachCase{"sphereOffTheFace", true, {0.0f, 1.02f, 0.0f}, false,
                                                            false}),
                         test_names::ByName());

// A sensing body of several parts, the whole turned and one part turned again within it, and a mover just within
// or just beyond the touch distance (0.01) of one part's face: a sphere off a face, or a box face to face.
struct SensorReachCase {
    const char* name;
    bool sphere;      // the mover: a sphere of radius 0.5 on its own, or a body's unit box turned as the part is
    bool turnedPart;  // the part met: "Turned" (long, yawed 45 degrees in the body) or "Ahead"
    Vector3 side;     // the part's face the mover is off, in the part's frame
    float gap;
};

class SensorReachTest : public ContactsTest, public ::testing::WithParamInterface<SensorReachCase> {};

TEST_P(SensorReachTest, EachPartHearsOnlyWhatComesWithinReachOfItsFaces) {
    const SensorReachCase& reach = GetParam();
    const Quaternion turn = Euler(30.0f, 40.0f, 0.0f);
    Object* sensors = Make("Sensors", Vector3(5.0f, 2.0f, -3.0f));
    sensors->transform().SetRotation(turn);
    auto* body = sensors->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetSensesOnly(true);
    Object* ahead = Object::Create("Ahead", sensors);
    ahead->transform().SetLocalPosition(Vector3(0.0f, 0.0f, 3.0f));
    AddBox(ahead, Vector3(1.0f, 1.0f, 2.0f), true);
    Object* turned = Object::Create("Turned", sensors);
    turned->transform().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
    turned->transform().SetLocalRotation(Euler(0.0f, 45.0f, 0.0f));
    AddBox(turned, Vector3(1.0f, 1.0f, 4.0f), true);

    const Transform& part = reach.turnedPart ? turned->transform() : ahead->transform();
    const Vector3 halfSize = reach.turnedPart ? Vector3(0.5f, 0.5f, 2.0f) : Vector3(0.5f, 0.5f, 1.0f);
    const float faceDistance = glm::dot(glm::abs(reach.side), halfSize) + 0.5f + reach.gap;
    Object* mover = Make("Mover", part.position() + part.rotation() * (reach.side * faceDistance));
    if (reach.sphere) {
        AddSphere(mover, 0.5f, true);
    } else {
        mover->transform().SetRotation(part.rotation());
        AddBox(mover, Vectors::one);
    }
    AddBody(mover, true);
    auto* log = mover->AddComponent<ContactLog>();
    world().Step();
    const std::string heard = std::string("TriggerEnter ") + (reach.turnedPart ? "Turned" : "Ahead");
    EXPECT_EQ(log->events, reach.gap < 0.01f ? std::vector<std::string>{heard} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SensorReachTest,
    ::testing::Values(SensorReachCase{"sphereJustOnTheTop", true, false, Vectors::up, 0.005f},
                      SensorReachCase{"sphereJustOffTheTop", true, false, Vectors::up, 0.015f},
                      SensorReachCase{"sphereJustOnTheTurnedEnd", true, true, Vectors::forward, 0.005f},
                      SensorReachCase{"sphereJustOffTheTurnedEnd", true, true, Vectors::forward, 0.015f},
                      SensorReachCase{"boxJustOnTheFront", false, false, Vectors::forward, 0.005f},
                      SensorReachCase{"boxJustOffTheFront", false, false, Vectors::forward, 0.015f},
                      SensorReachCase{"boxJustOnTheTurnedBack", false, true, Vectors::back, 0.005f},
                      SensorReachCase{"boxJustOffTheTurnedBack", false, true, Vectors::back, 0.015f}),
    test_names::ByName());

// The parts of a sensing body, all over one ball, as the body changes between steps: a part's layer stops meeting
// the ball's, a part joins, a part is rebuilt off the ball.
TEST_F(ContactsTest, ASensingBodysPartsFollowItsChangesBetweenSteps) {
    Object* sensors = Make("Sensors", Vectors::zero);
    auto* body = sensors->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetSensesOnly(true);
    const auto part = [&](const char* name, int layer) {
        Object* object = Object::Create(name, sensors);
        object->SetLayer(layer);
        return AddBox(object, Vector3(2.0f), true);
    };
    BoxCollider* left = part("Left", 8);
    part("Right", 9);
    Object* ball = Make("Ball", Vectors::zero);
    ball->SetLayer(10);
    AddSphere(ball, 0.5f, true);
    AddBody(ball, true);
    auto* log = ball->AddComponent<ContactLog>();
    world().Step();
    EXPECT_THAT(log->events, ElementsAre("TriggerEnter Left", "TriggerEnter Right"));

    log->events.clear();
    Physics::IgnoreLayerCollision(9, 10);
    world().Step();
    EXPECT_THAT(log->events, ElementsAre("TriggerExit Right"));

    log->events.clear();
    part("Middle", 8);
    world().Step();
    EXPECT_THAT(log->events, ElementsAre("TriggerEnter Middle"));

    log->events.clear();
    left->SetCenter(Vector3(3.0f, 0.0f, 0.0f));
    world().Step();
    EXPECT_THAT(log->events, ElementsAre("TriggerExit Left"));
}

// Two trigger parts of one sensing body hear a static trigger and a falling ball each on their own, and the ball
// falls through them untouched.
TEST_F(ContactsTest, SensingBodysTriggersReportPartByPartAndPushNothing) {
    Object* sensor = Make("Sensor", Vectors::zero);
    auto* body = sensor->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetSensesOnly(true);
    Object* left = Object::Create("Left", sensor);
    left->transform().SetLocalPosition(Vector3(-2.0f, 0.0f, 0.0f));
    AddBox(left, Vector3(1.0f), true);
    auto* leftLog = left->AddComponent<ContactLog>();
    Object* right = Object::Create("Right", sensor);
    right->transform().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
    AddBox(right, Vector3(1.0f), true);
    auto* rightLog = right->AddComponent<ContactLog>();
    Object* marker = Make("Marker", Vector3(-2.0f, 0.0f, 0.0f));
    AddBox(marker, Vector3(0.5f), true);
    Object* ball = Make("Ball", Vector3(2.0f, 3.0f, 0.0f));
    AddBody(ball);
    AddSphere(ball, 0.3f);

    world().Step(1);
    EXPECT_EQ(leftLog->events, std::vector<std::string>{"TriggerEnter Marker"});
    EXPECT_TRUE(rightLog->events.empty());
    ASSERT_TRUE(world().StepUntil([&] { return ball->transform().position().y < -3.0f; }, 200)) << "nothing held it";
    EXPECT_EQ(rightLog->events, (std::vector<std::string>{"TriggerEnter Ball", "TriggerExit Ball"}));
    marker->transform().SetPosition(Vector3(0.0f, 10.0f, 0.0f));
    world().Step(2);
    EXPECT_EQ(leftLog->events, (std::vector<std::string>{"TriggerEnter Marker", "TriggerExit Marker"}));
}

}  // namespace
}  // namespace engine::testing
