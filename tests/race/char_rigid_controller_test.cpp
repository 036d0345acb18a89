/*
 * Checks what a racer's body does on contact and in the air: which tags count, how tubes are
 * tracked, and how gliding, launching, steering and ring boosts change its rigidbody. Most tests
 * build a racer through one fixture, then call the trigger handlers directly with colliders made
 * for the purpose, so each contact comes at a known moment. Tests that measure a pose or a
 * velocity stop the path follower first, then step the world so the frame and physics work can
 * act. The last test drives a separate probe that keeps its own list of tubes.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "engine/anim/particle_system.h"
#include "engine/math/vector_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "race/air_ring_controller.h"
#include "race/char_rigid_controller.h"
#include "race/die_quick_controller.h"
#include "race/track_contact.h"
#include "race_fixture.h"

namespace race_test {
namespace {

// Goes through tag and context pairs where one condition changes at a time. A gameOver contact
// counts for a racing player, but is dropped for a bot, for an idle player and in endless mode. A
// coin needs the player but not a running race.
TEST(TrackContactTags, ConditionsDecideWhetherATagCounts) {
    struct Case {
        const char* tag;
        ContactContext context;
        std::optional<TrackContact> expected;
    };
    const ContactContext botRacing{GameMode::Normal, false, true};
    const ContactContext playerRacing{GameMode::Normal, true, true};
    const ContactContext playerIdle{GameMode::Normal, true, false};
    const ContactContext playerEndless{GameMode::Endless, true, true};
    const ContactContext playerBowling{GameMode::BowlingMode, true, true};
    for (const Case& c : {
             Case{"tube", botRacing, TrackContact::Tube},
             Case{"character", botRacing, TrackContact::Character},
             Case{"character", playerBowling, std::nullopt},
             Case{"gameOver", playerRacing, TrackContact::GameOver},
             Case{"gameOver", botRacing, std::nullopt},
             Case{"gameOver", playerIdle, std::nullopt},
             Case{"gameOver", playerEndless, std::nullopt},
             Case{"bowled", playerBowling, TrackContact::Bowled},
             Case{"target", botRacing, TrackContact::Target},
             Case{"coin", playerIdle, TrackContact::Coin},
             Case{"coin", botRacing, std::nullopt},
             Case{"keyCollectable", playerRacing, TrackContact::KeyCollectable},
             Case{"sharkCollectable", botRacing, TrackContact::SharkCollectable},
             Case{"tubeExit", playerRacing, std::nullopt},
             Case{"Untagged", playerRacing, std::nullopt},
         }) {
        EXPECT_EQ(ClassifyContactBegin(c.tag, c.context), c.expected) << c.tag;
    }
    // Ends have their own set of tags: tubeExit is ignored as a begin but counts here, and coin is
    // the reverse.
    EXPECT_EQ(ClassifyContactEnd("tubeExit"), TrackContact::TubeExit);
    EXPECT_EQ(ClassifyContactEnd("airRing"), TrackContact::AirRing);
    EXPECT_EQ(ClassifyContactEnd("coin"), std::nullopt);
}

// Body() has to come first in each test, because it sets the racer that Touching() reads its
// position from.
class BodyTest : public RaceTest {
protected:
    CharRigidController& Body() {
        BuildChain({{100.0f}, {100.0f}});
        racer = &MakeRacer();
        player->InitPlayer();
        return *racer->charRigidController;
    }

    engine::Collider& Touching(const char* name, const char* tag) {
        engine::Object* other = engine::Object::Create(name);
        other->SetTag(tag);
        other->transform().SetPosition(racer->charRigidContainer->transform().position());
        auto* sphere = other->AddComponent<engine::SphereCollider>();
        // As a trigger the sphere reports contact without pushing the body it overlaps.
        sphere->SetIsTrigger(true);
        return *sphere;
    }

    CharController* racer = nullptr;
};

TEST_F(BodyTest, InactiveRacerIgnoresContactBeginsButNotEnds) {
    CharRigidController& body = Body();
    std::vector<TrackContact> began;
    body.onContactBegan.Add([&](TrackContact contact, engine::Object&) { began.push_back(contact); });
    engine::Collider& tube = Touching("Tube", "tube");
    engine::Collider& duck = Touching("Duck", "poolCollectable");

    racer->ActiveCharacter = false;
    body.OnTriggerEnter(tube);
    body.OnTriggerEnter(duck);
    EXPECT_TRUE(racer->TubesThatCharacterIsOn.empty());
    EXPECT_TRUE(began.empty());

    racer->ActiveCharacter = true;
    body.OnTriggerEnter(tube);
    // The repeated begin must not list the tube twice, or the single exit below would leave one
    // entry behind.
    body.OnTriggerEnter(tube);
    body.OnTriggerEnter(duck);
    EXPECT_EQ(racer->TubesThatCharacterIsOn.size(), 1u);
    // The tube is recorded in the racer's list and not announced, so the duck is the only contact
    // heard.
    EXPECT_EQ(began, std::vector<TrackContact>{TrackContact::PoolCollectable});

    racer->ActiveCharacter = false;
    // An end is handled even while the racer is inactive. Otherwise a tube left during that time
    // would stay in the list.
    body.OnTriggerExit(tube);
    EXPECT_TRUE(racer->TubesThatCharacterIsOn.empty());
}

TEST_F(BodyTest, RacersMeetOnlyWhileBothRideTheTube) {
    CharRigidController& body = Body();
    contacts->StartChecking();
    // Far from this racer, so only the contacts the test hands over count.
    engine::Object* other = engine::Instantiate(content::PlayerRacerPrefab(), {500.0f, 0.0f, 0.0f}, engine::kIdentityRotation);
    auto& otherRacer = *other->GetComponent<CharController>();
    RecordingOwner otherOwner;
    otherOwner.Install(otherRacer);
    engine::Collider& otherBody = *otherRacer.charRigidController->sphereCollider;

    // Both racers are active and on the tube, so this is the contact that counts. The next two
    // each break one condition on the other racer's side, its status and then its active flag, and
    // the total has to stay at one.
    body.OnTriggerEnter(otherBody);
    otherRacer.characterStatus = CharacterStatus::ControlJumped;
    body.OnTriggerEnter(otherBody);
    otherRacer.characterStatus = CharacterStatus::OnTube;
    otherRacer.ActiveCharacter = false;
    body.OnTriggerEnter(otherBody);
    EXPECT_EQ(otherOwner.Count("Impact"), 1);
}

TEST_F(BodyTest, GliderRotationStaysWithinItsLimits) {
    CharRigidController& body = Body();
    engine::Transform& pose = body.transform();
    body.doGlider = true;
    body.doGliderOffset = {-5000.0f, 10000.0f};  // far right and up: pitch and roll both past their limits
    // With following stopped, the racer's ride along the path does not disturb the pose being
    // measured.
    racer->pathFollower->StopFollow();
    world().Step(2);
    EXPECT_NEAR(pose.eulerAngles().x, 45.0f, 1e-3f);
    EXPECT_NEAR(CharController::FoldRoll(pose.eulerAngles().z), 10.0f, 1e-3f);
    body.doGliderOffset = {5000.0f, -20000.0f};
    world().Step(2);
    // A pitch a hair below zero can read back as almost 360, so it is folded before being compared
    // with zero. The offsets also show the signs: a positive x rolls the body negative, and a
    // negative y lowers the pitch to its limit of 0.
    EXPECT_NEAR(CharController::FoldRoll(pose.eulerAngles().x), 0.0f, 1e-3f);
    EXPECT_NEAR(CharController::FoldRoll(pose.eulerAngles().z), -10.0f, 1e-3f);
}

TEST_F(BodyTest, GlideDragBuildsWhileThePitchHolds) {
    CharRigidController& body = Body();
    // Sets the value that the next call is compared with. Going down from 1.0 to 0.5, or repeating
    // 0.5, builds drag, while a rise clears it.
    body.ChangeGlideControlGravity(1.0f);
    EXPECT_EQ(body.rb->drag(), 0.0f);
    body.ChangeGlideControlGravity(0.5f);
    EXPECT_NEAR(body.rb->drag(), 0.1f, 1e-5f);
    // Starts at one because the first call with 0.5 has already been made. The cap of 100 ends the
    // loop if the drag stops growing.
    int calls = 1;
    while (body.rb->drag() < body.GlideMaxDrag && calls < 100) {
        body.ChangeGlideControlGravity(0.5f);
        ++calls;
    }
    // The margin of one call absorbs rounding in the summed drag.
    EXPECT_NEAR(calls, 40, 1);
    body.ChangeGlideControlGravity(0.5f);  // at the limit the drag starts over
    EXPECT_EQ(body.rb->drag(), 0.0f);
    body.ChangeGlideControlGravity(0.4f);
    body.ChangeGlideControlGravity(2.0f);  // a steeper dive clears it
    EXPECT_EQ(body.rb->drag(), 0.0f);
}

TEST_F(BodyTest, LaunchesLeaveTheTube) {
    CharRigidController& body = Body();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Components that are not numbers have to become zero while the valid 3 is kept. A NaN passed
    // on to the body would spread through its velocity and position.
    body.JumpFollowPlayer({nan, 3.0f, nan});
    EXPECT_FALSE(body.rb->isKinematic());
    EXPECT_EQ(body.JumpStartVelocity, engine::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_FLOAT_EQ(body.rb->mass(), 1.3f);

    body.BowlingJump({0.0f, 0.0f, 1.0f}, true);
    // A unit direction gives 30 along it and 22.5 upward, and the launch also replaces the mass of
    // 1.3 left by the previous jump.
    EXPECT_EQ(body.JumpStartVelocity, engine::Vector3(0.0f, 22.5f, 30.0f));
    EXPECT_FLOAT_EQ(body.rb->mass(), 4.0f);

    // Undoes the launch: the body is kinematic again, so forces and gravity no longer move it.
    body.StickToTube();
    EXPECT_TRUE(body.rb->isKinematic());
    EXPECT_FALSE(body.useGravity);
}

// In flight the horizontal speed stays the launch speed along the heading; gravity is the flight's own.
TEST_F(BodyTest, FlightKeepsTheLaunchSpeedAlongTheHeading) {
    CharRigidController& body = Body();
    racer->pathFollower->StopFollow();
    // Facing +Z lines the heading up with the launch, whose horizontal speed is 20.
    body.transform().SetRotation(engine::kIdentityRotation);
    body.Jump({0.0f, 5.0f, 20.0f});
    body.StartFlightControl();
    // The input is scaled by the sensitivity, so dividing by it gives a turn of exactly 90
    // degrees. The 20 then moves from z to x, while the upward 5 is left to gravity.
    body.AirControl(90.0f / body.AirControlSensitivity);  // turn to face +X
    world().Step(10);
    const engine::Vector3 v = body.rb->velocity();
    EXPECT_NEAR(v.x, 20.0f, 0.05f);
    EXPECT_NEAR(v.z, 0.0f, 0.05f);
    EXPECT_LT(v.y, 5.0f);
}

// Flying through a ring pushes the body every frame along the ring's own facing (not its contact volume's),
// lifted by the ring's boost amount, until the ring's contact ends.
TEST_F(BodyTest, AirRingPushesAlongItsFacingWhileInside) {
    CharRigidController& body = Body();
    racer->pathFollower->StopFollow();
    engine::Object* ring = engine::Object::Create("Ring");
    ring->transform().SetPosition({500.0f, 0.0f, 0.0f});  // far off: only the contacts handed over count
    ring->transform().SetRotation(engine::LookRotation({1.0f, 0.0f, 0.0f}));
    ring->AddComponent<AirRingController>()->boostAmount = 0.5f;
    engine::Object* volume = engine::Object::Create("Volume", ring);
    // The extra quarter turn makes the volume face along the z axis while the ring faces +X, so a
    // push taken from the volume would show up in z.
    volume->transform().SetLocalRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    volume->SetTag("airRing");
    auto* sphere = volume->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    racer->characterStatus = CharacterStatus::ControlJumped;  // in flight high above the slide
    body.transform().SetPosition({0.0f, 500.0f, 0.0f});
    // A launch with no speed frees the body to respond to forces, so the velocity measured later
    // comes from the ring.
    body.Jump(engine::Vectors::zero);
    body.useGravity = false;  // the push alone moves it

    body.OnTriggerEnter(*sphere);
    EXPECT_TRUE(body.isAirBoosting);
    // The direction is the ring's facing plus 0.5 upward and is not scaled back to length one, so
    // the lift adds to the push instead of taking from it.
    EXPECT_NEAR(engine::Distance(body.airBoostDirection, {1.0f, 0.5f, 0.0f}), 0.0f, 1e-5f);
    world().Step(3);
    const engine::Vector3 pushed = body.rb->velocity();
    const float perFrame = 1000.0f / 60.0f;  // a force of 1000 on a mass of 1 for one step of 1/60 s
    // One push adds about 16.7, so passing 2.5 of them, about 41.7, takes three.
    EXPECT_GT(pushed.x, 2.5f * perFrame);
    EXPECT_NEAR(pushed.y, 0.5f * pushed.x, 0.01f * pushed.x);
    EXPECT_NEAR(pushed.z, 0.0f, 0.01f * pushed.x);

    body.OnTriggerExit(*sphere);
    EXPECT_FALSE(body.isAirBoosting);
    world().Step(1);  // the last frame's push still acts in the next physics step
    // Taken once that leftover push has landed. With gravity off, any later change would mean the
    // ring is still pushing.
    const engine::Vector3 after = body.rb->velocity();
    world().Step(3);
    EXPECT_NEAR(engine::Distance(body.rb->velocity(), after), 0.0f, 1e-2f);
}

TEST_F(BodyTest, BumpSparkAndTrail) {
    CharRigidController& body = Body();
    body.BumpSpark({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(body.BumpSparkContainer->transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(body.bumpSpark->activeSelf());
    // The trail emits by distance, so the ride is stopped and the ten moves of one unit below are
    // the distance that counts.
    racer->pathFollower->StopFollow();
    body.BumpTrail();
    for (int i = 0; i < 10; ++i) {
        body.transform().SetPosition(body.transform().position() + engine::Vector3(0.0f, 0.0f, 1.0f));
        world().Step(1);
    }
    // Ten units at six each make 60, and the margin of 6 is one unit of travel.
    EXPECT_NEAR(body.bumpParticle->particleCount(), 60, 6) << "six particles per unit travelled";
    body.StopBumpTrail();
    EXPECT_EQ(body.bumpParticle->rateOverDistance, 0.0f);
}

TEST_F(BodyTest, ProbeListsTubesAndKeepsThoseLeftInItsFirstSecond) {
    Body();
    engine::Object* probeObject = engine::Object::Create("Probe");
    auto* probe = probeObject->AddComponent<DieQuickController>();
    // The probe's references are filled in by hand because it is built here without a prefab.
    probe->rb = probeObject->AddComponent<engine::Rigidbody>();
    probe->rb->SetIsKinematic(true);
    probe->charrigid = racer->charRigidContainer;
    engine::Collider& tube = Touching("Tube", "tube");
    engine::Collider& coin = Touching("Coin", "coin");

    probe->OnTriggerEnter(tube);
    EXPECT_TRUE(probe->tubesInside.empty()) << "not checking yet";
    probe->startChecking();
    probe->OnTriggerEnter(tube);
    // Unlike the racer's own list, this one keeps a second entry for the same tube. The coin is
    // not a tube and adds nothing.
    probe->OnTriggerEnter(tube);
    probe->OnTriggerEnter(coin);
    EXPECT_EQ(probe->tubesInside.size(), 2u);
    // Within the first second after checking starts an exit removes nothing. After 1.1 s the same
    // call takes out one of the two entries.
    probe->OnTriggerExit(tube);
    EXPECT_EQ(probe->tubesInside.size(), 2u);
    world().StepSeconds(1.1);
    probe->OnTriggerExit(tube);
    EXPECT_EQ(probe->tubesInside.size(), 1u);
    probe->stopChecking();
    EXPECT_TRUE(probe->tubesInside.empty());
    EXPECT_FALSE(probe->checkingEnabled);
}

}  // namespace
}  // namespace race_test
