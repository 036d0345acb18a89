/*
 * Exercises the ways a race pays out beside reaching the finish: distance in endless mode, ringed
 * targets, pins and coins. RaceTest supplies the world, the player and the coordinator; PinTest
 * adds a score recorder that the pins and the coin report to. A test builds its props by hand,
 * steps the world so that their components run, and then reads the score, the coordinator's count
 * of standing pins or the state of the objects. Components that need their fields at activation
 * are added while their root is inactive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/procedural_mesh.h"
#include "engine/ui/text.h"
#include "engine/testing/test_world.h"
#include "race/char_rigid_controller.h"
#include "race/coin_target.h"
#include "race/concentric_target.h"
#include "race/pelmak_pin.h"
#include "race/target_mode_score_indicator.h"
#include "race/player_controller.h"
#include "tests/param_name.h"
#include "tests/race/race_fixture.h"
#include "tests/race/recording_score.h"

namespace race_test {
namespace {

// Two units make a metre, the metres are rounded with halves to even, and four metres make a point
// without rounding up: 99 units are 49.5 m, rounded to 50, and 50 / 4 = 12.5 gives 12. 104 units
// are 52 m and give 13.
TEST(EndlessScoreTest, IsTheDistanceInMetresHalvesToEvenInFours) {
    EXPECT_EQ(PlayerController::EndlessScore(97.0f), 12) << "48.5 m rounds to 48";
    EXPECT_EQ(PlayerController::EndlessScore(99.0f), 12) << "49.5 m rounds to 50";
    EXPECT_EQ(PlayerController::EndlessScore(104.0f), 13);
    EXPECT_EQ(PlayerController::EndlessScore(0.0f), 0);
}

// One racer position over one target. The racer's z is fixed at 0.25 in the test, so its distance
// from the centre is the root of x * x + 0.0625, not x alone. A score of 1 is what a racer gets
// when no ring counts.
struct TargetCase {
    const char* name;
    float x;  // of the racer, above the target's top
    engine::Vector3 scale;
    const char* tag;
    bool reversedList;
    int score;
};

class ConcentricTargetTest : public RaceTest, public ::testing::WithParamInterface<TargetCase> {};

// Rings of radius 1, 3 and 5 about the centre score 100, 50 and 10, on a disc 1 high and 10 wide whose top is 0.5.
TEST_P(ConcentricTargetTest, TheHighestPriorityRingUnderTheRacerScores) {
    const TargetCase& c = GetParam();
    engine::Object& root = *engine::Object::Create("Target");
    root.transform().SetLocalScale(c.scale);
    engine::Object& disc = *engine::Object::Create("Disc", &root);
    disc.AddComponent<engine::MeshCollider>()->SetSharedMesh(engine::ProceduralMesh::Cylinder(10.0f, 1.0f));
    // A ring starts with its priority, centre, radius and score. The rings overlap, so at the
    // centre all of them contain the racer and the priority of 3 has to pick the 100.
    std::vector<ConcentricTarget::ScoreRing> rings{{3, {0.0f, 0.0f, 0.0f}, 1.0f, 100, {}},
                                                   {2, {0.0f, 0.0f, 0.0f}, 3.0f, 50, {}},
                                                   {1, {0.0f, 0.0f, 0.0f}, 5.0f, 10, {}}};
    // The same rings from the outermost in: the result must follow the priority, not the place in
    // the list.
    if (c.reversedList) rings = {rings[2], rings[1], rings[0]};
    // Inactive while the component is added, so that the rings are in place before the target is
    // activated.
    root.SetActive(false);
    auto* target = root.AddComponent<ConcentricTarget>();
    target->scoreRings = rings;
    root.SetActive(true);
    engine::Object& racer = *engine::Object::Create("Racer");
    racer.SetTag(c.tag);
    racer.transform().SetPosition({c.x, 20.0f, 0.25f});
    world().Step(1);

    // Starts at zero and is checked in every case below, so CalculateScore has to fill it in even
    // when the score is only 1.
    engine::Vector3 hit{0.0f};
    EXPECT_EQ(target->CalculateScore(racer, hit), c.score);
    const float top = target->TopPositionY();
    EXPECT_NEAR(top, 0.5f * c.scale.y, 1e-3f);
    EXPECT_LT(glm::distance(hit, engine::Vector3(c.x, top, 0.25f)), 1e-4f) << "always on the target's top, under the racer";
}

const engine::Vector3 kUnscaled{1.0f};

// The edge cases solve for x with z = 0.25: 0.9375 + 0.0625 = 1 puts the racer exactly on the
// centre ring's radius, which no longer counts as inside, so the middle ring's 50 applies. The
// scale cases stand about 1.52 from the centre: inside a centre ring widened to 2 by the x scale,
// outside one that stays at 1 under y and z scales.
INSTANTIATE_TEST_SUITE_P(
    Table, ConcentricTargetTest,
    ::testing::Values(TargetCase{"centre", 0.5f, kUnscaled, "character", false, 100},
                      TargetCase{"centreListedLast", 0.5f, kUnscaled, "character", true, 100},
                      TargetCase{"middleListedFirst", 2.0f, kUnscaled, "character", true, 50},
                      TargetCase{"onTheCentreRingsEdge", std::sqrt(1.0f - 0.0625f), kUnscaled, "character", false, 50},
                      TargetCase{"onTheOuterRingsEdge", std::sqrt(25.0f - 0.0625f), kUnscaled, "character", false, 1},
                      TargetCase{"outsideEveryRing", 7.0f, kUnscaled, "character", false, 1},
                      TargetCase{"rayMissesTheTarget", 30.0f, kUnscaled, "character", false, 1},
                      TargetCase{"anotherTag", 0.5f, kUnscaled, "Untagged", false, 1},
                      TargetCase{"xScaleTwoDoublesTheRadii", 1.5f, {2.0f, 1.0f, 1.0f}, "character", false, 100},
                      TargetCase{"yAndZScalesKeepTheRadii", 1.5f, {1.0f, 3.0f, 3.0f}, "character", false, 50}),
    test_names::ByName());

// Two rings with a label each, on a target scaled 2 whose labels show within 30 units of the camera, measured
// across the ground.
TEST_F(RaceTest, RingLabelsShowTheirScoresWhileTheCameraIsNearAndGrowWithTheRootOfItsDistance) {
    using Kestrune::UI::View::TargetModeScoreIndicator;
    engine::Object& root = *engine::Object::Create("Target");
    root.transform().SetLocalScale(engine::Vector3(2.0f));
    // Builds an indicator under the target with its text on a child object, and returns a Ref to
    // it for the ring that will own the label.
    const auto label = [&](const char* name) -> engine::Ref<TargetModeScoreIndicator> {
        engine::Object& object = *engine::Object::Create(name, &root);
        auto* indicator = object.AddComponent<TargetModeScoreIndicator>();
        indicator->label = engine::Object::Create("Text", &object)->AddComponent<engine::Text>();
        return indicator;
    };
    const engine::Ref<TargetModeScoreIndicator> inner = label("Inner"), outer = label("Outer");
    root.SetActive(false);
    auto* target = root.AddComponent<ConcentricTarget>();
    target->hideDistance = 30.0f;
    // The outer ring comes first here, so each label must get its score from the ring that holds
    // it and not from its position.
    target->scoreRings = {{1, engine::Vector3(0.0f), 5.0f, 10, {outer}},
                          {2, engine::Vector3(0.0f), 1.0f, 100, {inner}}};
    root.SetActive(true);
    world().Step(1);
    EXPECT_EQ(inner->Text(), "100");
    EXPECT_EQ(outer->Text(), "10");
    EXPECT_TRUE(inner->object().activeSelf()) << "no camera yet: nothing is decided";

    engine::Object& eye = *engine::Object::Create("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    // The height is left out: the first position is about 50 away in space but 29.9 across the
    // ground. The third is exactly 30 (18 and 24 as legs), which already hides the labels. The
    // last, at 15, must bring hidden labels back.
    for (const auto& [position, shown] : std::vector<std::pair<engine::Vector3, bool>>{
             {{0.0f, 40.0f, 29.9f}, true},  // high above, but near across the ground
             {{0.0f, 0.0f, 30.0f}, false},  // exactly at the distance
             {{18.0f, 0.0f, -24.0f}, false},
             {{9.0f, 0.0f, -12.0f}, true}}) {
        eye.transform().SetPosition(position);
        world().Step(1);
        EXPECT_EQ(inner->object().activeSelf(), shown) << position.x << " " << position.y << " " << position.z;
        EXPECT_EQ(outer->object().activeSelf(), shown);
    }
    // The camera is still at the last position, 15 away, so the world scale is the root of 15,
    // about 3.87; the root's scale of 2 must not double it.
    EXPECT_NEAR(inner->transform().lossyScale().x, std::sqrt(15.0f), 1e-3f)
        << "15 units away, whatever the root's scale";
}

class PinTest : public RaceTest {
protected:
    // The body is kinematic so that only the test tilts the pin. The step lets the pin start and
    // add itself to the coordinator's pinsUp.
    PelmakPin& MakePin() {
        engine::Object& object = *engine::Object::Create("Pin");
        object.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* pin = object.AddComponent<PelmakPin>();
        world().Step(1);
        return *pin;
    }
    RecordingScore& score = *engine::Object::Create("Score")->AddComponent<RecordingScore>();
};

TEST_F(PinTest, APinTiltedPastSixtyDegreesCountsOnceForTenPoints) {
    PelmakPin& pin = MakePin();
    EXPECT_EQ(coordinator->pinsUp, 1);
    pin.transform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    world().Step(3);
    EXPECT_FALSE(pin.HasScored()) << "exactly 60 degrees still stands";
    EXPECT_EQ(coordinator->pinsUp, 1);
    pin.transform().SetEulerAngles({60.5f, 0.0f, 0.0f});
    world().Step(1);
    EXPECT_TRUE(pin.HasScored());
    EXPECT_EQ(score.targetModeScore, 10);
    EXPECT_EQ(coordinator->pinsUp, 0);
    // Standing the pin up and laying it down again, about another axis this time, must neither pay
    // a second time nor take pinsUp below 0.
    pin.transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    world().Step(1);
    pin.transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    world().Step(3);
    EXPECT_EQ(score.targetModeScore, 10) << "a pin that stood up again does not count again";
    EXPECT_EQ(coordinator->pinsUp, 0);
}

// The depth tells whether the view was handed over: 50 after a switch, -50 when left alone. It is
// not read when the scene has no pin camera.
struct PinCamCase {
    const char* name;
    bool pinCamInScene;
    const char* hitterTag;
    float depthAfterFirstHit;
};

class PinCamTest : public PinTest, public ::testing::WithParamInterface<PinCamCase> {
protected:
    // A box that falls onto the pin standing under it, bounces off, and is lifted to fall once more.
    void DropOnPin(engine::Object& hitter) {
        // Position and velocity are both set anew, since the second drop starts with whatever
        // motion the first bounce left.
        hitter.transform().SetPosition({0.0f, 3.0f, 0.0f});
        hitter.GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, -10.0f, 0.0f});
        world().Step(30);
    }
};

// The front pin hands the view to the pin camera at its first racer contact, once; without a "PinCam" in the
// scene it keeps the race camera and fails nothing.
TEST_P(PinCamTest, TheFrontPinSwitchesToThePinCameraAtItsFirstRacerContactOnly) {
    const PinCamCase& c = GetParam();
    engine::Camera* pinCam = nullptr;
    if (c.pinCamInScene) {
        pinCam = engine::Object::Create("PinCam")->AddComponent<engine::Camera>();
        pinCam->depth = -50.0f;
    }
    engine::Object& pinObject = *engine::Object::Create("Pin");
    pinObject.AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.6f, 0.5f});
    pinObject.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    pinObject.AddComponent<PelmakPin>()->DoEndCam = true;
    engine::Object& hitter = *engine::Object::Create("Hitter");
    hitter.SetTag(c.hitterTag);
    hitter.AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.5f));
    hitter.AddComponent<engine::Rigidbody>();
    world().Step(1);
    DropOnPin(hitter);
    // The pin's box is 1.6 high about the origin, so its top is at 0.8. This check also runs
    // without a pin camera, where surviving the contact is the whole test.
    EXPECT_GT(hitter.transform().position().y, 0.8f) << "it came down on the pin's top";
    if (!pinCam) return;
    EXPECT_EQ(pinCam->depth, c.depthAfterFirstHit);
    // Put back by hand, so that a second switch would show as 50 again.
    pinCam->depth = -50.0f;
    DropOnPin(hitter);
    EXPECT_EQ(pinCam->depth, -50.0f) << "a later contact switches nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, PinCamTest,
                         ::testing::Values(PinCamCase{"racer", true, "character", 50.0f},
                                           PinCamCase{"notARacer", true, "Untagged", -50.0f},
                                           PinCamCase{"noPinCam", false, "character", 0.0f}),
                         test_names::ByName());

TEST_F(PinTest, ACoinPickupPaysOnceAndGoesWhenItsParticlesEnd) {
    engine::Object& root = *engine::Object::Create("Coin");
    root.SetTag("coinTarget");
    auto* trigger = root.AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    engine::Object& inner = *engine::Object::Create("Inner", &root);
    auto* particles = engine::Object::Create("Particles", &root)->AddComponent<engine::ParticleSystem>();
    // The particles must wait for the pickup. They emit for 0.5 s, do not loop and live up to 0.5
    // s, so they end about a second after it; looping ones would keep the coin in the scene.
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    particles->looping = false;
    particles->startLifetime = engine::MinMaxFloat{0.5f};
    auto* coin = root.AddComponent<CoinTarget>();
    coin->amount = 5;
    coin->inner = &inner;
    coin->collectParticles = particles;
    coin->rotationSpeed = 90.0f;
    // Sixty steps are one second, so 90 degrees per second gives 90 degrees; the tolerance of 2
    // allows for one step of 1.5 more or less.
    world().Step(60);
    EXPECT_NEAR(inner.transform().localEulerAngles().z, 90.0f, 2.0f) << "a second of spin";

    BuildChain({{40.0f}, {40.0f}});
    CharController& racer = MakeRacer();
    player->InitPlayer();
    // The trigger is handed to the racer's handler directly, without moving the racer there.
    // Touching twice before the next step must pay 5, not 10.
    for (int touch = 0; touch < 2; ++touch) racer.charRigidController->OnTriggerEnter(*trigger);
    EXPECT_EQ(score.targetCoins, 5);
    EXPECT_TRUE(coin->Collected());
    EXPECT_FALSE(trigger->enabled());
    EXPECT_FALSE(inner.activeSelf());
    // A Ref turns false once its object is destroyed, so the end of the coin can be watched
    // without touching root, which dangles by then.
    const engine::Ref<engine::Object> pickup = &root;
    world().Step(1);
    EXPECT_TRUE(pickup) << "the particles still play";
    EXPECT_TRUE(world().StepUntil([&] { return !pickup; }, 600)) << "gone once they have played";
}

}  // namespace
}  // namespace race_test
