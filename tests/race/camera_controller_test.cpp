/*
 * Drives the camera rig through the phases of a race and checks where it ends up after counted
 * physics steps. The rig object carries position and turn, while its child camera node holds the
 * offset, the sideways drift and the tilt. The fixture joins both to a racer whose follower and
 * body the tests pose by hand; a tube follow reads the follower, an air follow reads the body.
 * Later tests cover the handover between the two, the fever lift, the finish orbit, the background
 * colour and the start lights.
 */
#include <cmath>
#include <limits>
#include <memory>

#include "content/game_scenery.h"
#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "flow/data_manager.h"
#include "flow/racing_lights_controller.h"
#include "race/camera_controller.h"
#include "race/char_rigid_controller.h"
#include "race_fixture.h"

namespace race_test {
namespace {

// Compares along the shortest way round, so an expected -31.279 matches a reading of 328.721. The
// axes are checked one by one, which means two different Euler triples for the same rotation do
// not pass as equal.
void ExpectAngles(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.x, expected.x), 0.0f, tolerance) << "pitch";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.y, expected.y), 0.0f, tolerance) << "yaw";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(actual.z, expected.z), 0.0f, tolerance) << "roll";
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The player's racer from its prefab and a camera rig on it. One physics step per frame of 1/60 s; the rates
// below make one step turn the rig all the way (60 x 1/60), ease the camera node and the smoothed change half way
// (30 x 1/60) and make the turn lead exactly the smoothed change (1 / (60 x 1/60)).
class CameraTest : public RaceTest {
protected:
    static constexpr engine::Vector3 kCamStart{0.0f, 6.0f, -11.0f};

    CameraTest() {
        racer = &MakeRacer();
        engine::Object* rigObject = engine::Object::Create("CameraRig");
        camera = rigObject->AddComponent<CameraController>();
        engine::Object* view = engine::Object::Create("Main Camera", rigObject);
        view->SetTag(std::string(engine::Camera::kMainCameraTag));
        view->AddComponent<engine::Camera>();
        view->transform().SetLocalPosition(kCamStart);
        camera->cam = view;
        camera->characterController = racer;
        camera->PlayerSplineFollowerGO = racer->SplineFollowerGO;
        camera->CameraSmoothFollowRot = 60.0f;
        camera->camXFollowReaction = 30.0f;
        camera->camSmoothDeltaRotSpeed = 30.0f;
        camera->SetCamDriftK(60.0f);
        camera->FeverCamDistance = 2.0f;
    }

    engine::Transform& rig() { return camera->transform(); }
    engine::Transform& view() { return camera->cam->transform(); }
    engine::Transform& follower() { return racer->SplineFollowerGO->transform(); }
    engine::Transform& body() { return racer->charRigidContainer->transform(); }

    // The tube kind is given to the path follower and to the camera alike, so the two agree when
    // the follow begins.
    void StartFollowing(bool is360Tube) {
        racer->pathFollower->isFollowing360Tube = is360Tube;
        camera->checkFollowing360Tube(is360Tube);
        camera->StartCamera();
    }

    CharController* racer = nullptr;
    CameraController* camera = nullptr;
};

// One row is one follow step. The change in rotation is the follower's angles minus prevRot, taken
// the short way round, and the last three fields are what that step must produce.
struct FollowCase {
    const char* name;
    GameMode mode;
    bool is360Tube;
    engine::Vector3 prevRot;   // the target of the previous step
    engine::Vector3 follower;  // the follower's angles
    // Drives the sideways drift of the camera node, whose target is currRot / 75. A value of 150
    // gives 2, cut to 1 on ordinary tubes, and the step goes half way to 0.5; on 360 tubes the
    // full 2 gives 1. A value of -30 gives -0.4 and so -0.2.
    float currRot;
    engine::Vector3 rigAngles;  // expected after one step
    // Half of the yaw change, since smoothing starts at zero and one step goes half way. From 359
    // to 1 the change is 2, this is 1, and an ordinary tube adds it as lead: 1 + 1 = 2. On 360
    // tubes the change of 20 is still smoothed to 10, but the rig takes the follower's yaw of 20
    // without lead.
    float smoothedYawChange;
    engine::Vector3 camPosition;
};

class CameraFollowStep : public CameraTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollowStep, PutsTheRigOnTheFollowerAndTurnsIt) {
    const FollowCase& c = GetParam();
    coordinator->mode = c.mode;
    follower().SetPositionAndRotation({5.0f, -3.0f, 40.0f}, engine::Euler(c.follower));
    racer->currRot = c.currRot;
    // Seeded before the start, so StartCamera has to leave this value alone. If it were replaced
    // by the follower's present angles, the change would be zero and the expected leads would
    // vanish.
    camera->camPrevRot = c.prevRot;
    StartFollowing(c.is360Tube);
    world().Step(1);
    ExpectNear(rig().position(), {5.0f, -3.0f, 40.0f});
    ExpectAngles(rig().localEulerAngles(), c.rigAngles);
    EXPECT_NEAR(camera->camSmoothDeltaRot.y, c.smoothedYawChange, 1e-3f);
    ExpectNear(view().localPosition(), c.camPosition);
}

// The bowling node target is CameraBowlingPosition (0, 3, -6), reached half way from (6, -11) in one step.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraFollowStep,
    ::testing::Values(
        FollowCase{"WrapFrom359To1IsPlusTwo", GameMode::Normal, false, {0, 359, 0}, {0, 1, 0}, 0.0f, {0, 2, 0}, 1.0f,
                   {0, 6, -11}},
        FollowCase{"YawOnlyOutsideTargetMode", GameMode::Normal, false, {10, 20, 0}, {10, 20, 0}, 0.0f, {0, 20, 0},
                   0.0f, {0, 6, -11}},
        FollowCase{"TargetModeAddsTheYawLeadToThePitch", GameMode::TargetMode, false, {10, 18, 0}, {10, 20, 0}, 0.0f,
                   {11, 21, 0}, 1.0f, {0, 6, -11}},
        FollowCase{"OrdinaryDriftClampedAtOneUnit", GameMode::Normal, false, {0, 0, 0}, {0, 0, 0}, 150.0f, {0, 0, 0},
                   0.0f, {0.5f, 6, -11}},
        FollowCase{"BowlingEasesTheNodeToItsHeightAndDistance", GameMode::BowlingMode, false, {0, 0, 0}, {0, 0, 0},
                   -30.0f, {0, 0, 0}, 0.0f, {-0.2f, 4.5f, -8.5f}},
        FollowCase{"On360TubesTheRigTurnsWithTheFollowerAndDriftsUnclamped", GameMode::Normal, true, {0, 0, 0},
                   {10, 20, 30}, 150.0f, {10, 20, 30}, 10.0f, {1.0f, 6, -11}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GateCase {
    const char* name;
    bool camEnabled;
    CharacterStatus status;
    bool started;
};

class CameraFollowGate : public CameraTest, public ::testing::WithParamInterface<GateCase> {};

// The follower waits at z 30 while the rig starts at the origin, so a follow step that slips
// through would move the rig. Both tube kinds are tried because they turn the rig by different
// rules.
TEST_P(CameraFollowGate, FollowsOnlyWhileEnabledOnTheTubeAndStarted) {
    const GateCase& c = GetParam();
    camera->camEnabled = c.camEnabled;
    racer->characterStatus = c.status;
    coordinator->started = c.started;
    follower().SetPosition({0.0f, 0.0f, 30.0f});
    for (const bool is360Tube : {false, true}) {
        StartFollowing(is360Tube);
        world().Step(2);
        EXPECT_EQ(glm::distance(rig().position(), engine::Vectors::zero), 0.0f) << (is360Tube ? "360" : "ordinary");
    }
}

// Each row breaks exactly one of the three conditions and keeps the other two met, so a failing
// row names the gate that stopped working.
INSTANTIATE_TEST_SUITE_P(
    Gates, CameraFollowGate,
    ::testing::Values(GateCase{"Disabled", false, CharacterStatus::OnTube, true},
                      GateCase{"OffTheTube", true, CharacterStatus::ControlJumped, true},
                      GateCase{"RaceNotStarted", true, CharacterStatus::OnTube, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ASecondStartKeepsOneFollowStepPerPhysicsStep) {
    camera->CameraSmoothFollowRot = 30.0f;  // half way per step
    follower().SetRotation(engine::Euler(0.0f, 80.0f, 0.0f));
    // Equal to the follower's yaw, so there is no change and no lead, and the target is exactly
    // 80. One step half way gives 40; two follows running side by side would give 60.
    camera->camPrevRot = {0.0f, 80.0f, 0.0f};
    StartFollowing(false);
    camera->StartCamera();
    world().Step(1);
    EXPECT_NEAR(rig().localEulerAngles().y, 40.0f, 1e-3f) << "one step half way, not two";
}

TEST_F(CameraTest, TheFirstFollowStepIsWhatResetRestoresAndLandingStartsWithoutLead) {
    // No follow step has run yet, so there is no recorded home position and the node goes to zero.
    // That is why the test puts the node back before it starts the follow.
    camera->Reset();
    ExpectNear(view().localPosition(), engine::Vectors::zero);
    view().SetLocalPosition(kCamStart);
    StartFollowing(false);
    world().Step(1);
    // Stands for a node that has wandered during the race. The home was recorded in the first
    // follow step, so the reset returns to kCamStart and not to this place.
    view().SetLocalPosition({0.3f, 3.0f, -6.0f});
    camera->Reset();
    ExpectNear(view().localPosition(), kCamStart);

    // Resuming after a landing takes the rig's present angles as the previous target. A stale
    // value would show up as a large change, and the first step would swing the camera.
    rig().SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
    camera->CharacterLanded();
    EXPECT_FALSE(camera->camEnabled);
    camera->CharacterLandedStartFollow();
    EXPECT_TRUE(camera->camEnabled);
    ExpectAngles(camera->camPrevRot, {0.0f, 70.0f, 0.0f});
}

TEST_F(CameraTest, FixedPosesOfTheRaceFlow) {
    camera->camPrevRot = {1.0f, 2.0f, 3.0f};
    camera->camSmoothDeltaRot = {0.5f, 0.5f, 0.5f};
    camera->camEnabled = false;
    camera->playerFeverOffset = {0.0f, 2.0f, 0.0f};
    // The fixture assigns no particle system, so this call and the InitCamera below also cover a
    // camera without speed lines.
    camera->CamSpeedParticles();
    view().SetLocalEulerAngles({5.0f, 6.0f, 7.0f});
    camera->InitCamera();
    ExpectNear(rig().position(), {3.66f, 2.59f, -2.41f});
    ExpectAngles(rig().localEulerAngles(), {-6.774f, -31.279f, 0.0f});
    ExpectAngles(view().localEulerAngles(), {27.0f, 0.0f, 0.0f});
    ExpectNear(view().localPosition(), kCamStart);
    EXPECT_TRUE(camera->camEnabled);
    ExpectNear(camera->playerFeverOffset, engine::Vectors::zero);
    // The intro pose resets the fever offset and enables the camera, but it leaves the follow's
    // rotation memory as it was.
    ExpectNear(camera->camPrevRot, {1.0f, 2.0f, 3.0f});
    ExpectNear(camera->camSmoothDeltaRot, {0.5f, 0.5f, 0.5f});

    camera->GameOverCamera();
    ExpectAngles(view().localEulerAngles(), {38.79f, 0.0f, 0.0f});
    camera->ResetRotation();
    ExpectAngles(view().localEulerAngles(), {27.0f, 0.0f, 0.0f});
}

TEST_F(CameraTest, SpeedLinesRunWhileBoostingAndStopAtTheIntro) {
    auto* lines = engine::Object::Create("SpeedLines", &view().object())->AddComponent<engine::ParticleSystem>();
    camera->SpeedParticleSystem = lines;
    camera->CamSpeedParticles();
    EXPECT_EQ(lines->rateOverTime, 120.0f);
    camera->StopCamSpeedParticles();
    EXPECT_EQ(lines->rateOverTime, 0.0f);
    // Started once more so that InitCamera alone has to bring the rate down from 120.
    camera->CamSpeedParticles();
    camera->InitCamera();
    EXPECT_EQ(lines->rateOverTime, 0.0f);
}

TEST_F(CameraTest, ADriftThatIsNotPositiveIsRefused) {
    // In a debug build the call must die with a message containing "drift", and it does so in a
    // child process. In a build with NDEBUG it simply runs here, and the next line then shows that
    // the old value of 60 was kept.
    EXPECT_DEBUG_DEATH(camera->SetCamDriftK(0.0f), "drift");
    EXPECT_EQ(camera->camDriftK(), 60.0f);
}

// A broken follower pose never reaches the rig, and the follow picks up again once the pose is sound.
TEST_F(CameraTest, ANonFiniteTargetLeavesTheRigAsItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    follower().SetRotation(engine::Euler(0.0f, 30.0f, 0.0f));
    camera->camPrevRot = {0.0f, 30.0f, 0.0f};
    StartFollowing(false);
    world().Step(1);
    follower().SetRotation(engine::Quaternion(nan, nan, nan, nan));
    world().Step(3);
    ExpectAngles(rig().localEulerAngles(), {0.0f, 30.0f, 0.0f});
    follower().SetRotation(engine::Euler(0.0f, 50.0f, 0.0f));
    // Lead from the jump to 50 halves at each step, so after 30 steps nothing noticeable is left
    // of it. The finite checks matter because smoothing starts from its own last value: a NaN
    // stored once would stay for good.
    world().Step(30);
    const engine::Vector3 angles = rig().localEulerAngles();
    EXPECT_TRUE(std::isfinite(angles.y) && std::isfinite(camera->camSmoothDeltaRot.y));
    EXPECT_NEAR(angles.y, 50.0f, 0.5f);
}

TEST_F(CameraTest, TheLandingBlendLevelsTheRigAndMovesItFromTheBodyToTheFollower) {
    body().SetPosition({0.0f, 10.0f, 0.0f});
    follower().SetPositionAndRotation({0.0f, 0.0f, 10.0f}, engine::Euler(0.0f, 45.0f, 0.0f));
    // The pitch of 30 and roll of 20 are there to be levelled out; the yaw has to turn to the
    // follower's 45.
    rig().SetLocalEulerAngles({30.0f, 0.0f, 20.0f});
    racer->currRot = 150.0f;
    camera->SmoothRepositionCamera(0.5f);
    // Half way between the body raised by the air offset and the follower.
    ExpectNear(rig().position(), {0.0f, (10.0f + 1.4251088f) / 2.0f, 5.0f});
    EXPECT_NEAR(view().localPosition().x, 1.0f, 1e-4f) << "half way to 150 / 75, unclamped";

    camera->SmoothRepositionCamera(1.0f);
    ExpectNear(rig().position(), {0.0f, 0.0f, 10.0f});
    const engine::Vector3 angles = rig().localEulerAngles();
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, angles.x), 0.0f, 1.0f) << "within a degree of level";
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, angles.z), 0.0f, 1.0f);
    EXPECT_NEAR(angles.y, 45.0f, 0.1f);
    EXPECT_NEAR(view().localPosition().x, 2.0f, 1e-4f);

    // Set on the path follower alone, without telling the camera, so the blend must look the tube
    // kind up there. On such a tube the rig takes the follower's pitch and roll too and is not
    // levelled.
    racer->pathFollower->isFollowing360Tube = true;
    follower().SetRotation(engine::Euler(10.0f, 45.0f, 60.0f));
    camera->SmoothRepositionCamera(1.0f);
    ExpectAngles(rig().localEulerAngles(), {10.0f, 45.0f, 60.0f}, 0.01f);
}

TEST_F(CameraTest, TheAirFollowBlendsOntoTheBodyThenHoldsAboveIt) {
    body().SetPositionAndRotation({0.0f, 20.0f, 50.0f}, engine::Euler(0.0f, 90.0f, 0.0f));
    camera->StartCameraAirFollow();
    world().Step(1);
    EXPECT_LT(rig().position().y, 1.0f) << "the blend starts where the rig was";
    // Long enough for the blend to finish. After that the rig is put straight onto the body,
    // raised by 1.4251088, so one step is enough to match the new pose exactly.
    world().Step(60);
    body().SetPositionAndRotation({0.0f, 15.0f, 60.0f}, engine::Euler(-10.0f, 100.0f, 0.0f));
    world().Step(1);
    ExpectNear(rig().position(), {0.0f, 15.0f + 1.4251088f, 60.0f});
    ExpectAngles(rig().localEulerAngles(), {-10.0f, 100.0f, 0.0f});
}

TEST_F(CameraTest, TheAirBlendIsSkippedOnceTheRaceIsOver) {
    coordinator->started = false;
    body().SetPosition({0.0f, 20.0f, 50.0f});
    camera->StartCameraAirFollow();
    world().Step(1);
    // A blend would still be near the origin after one step; being at full height already shows
    // that it was left out.
    ExpectNear(rig().position(), {0.0f, 20.0f + 1.4251088f, 50.0f});
}

// The glider leans the rig out by 0.1 units per degree of turn; with a look-at damping of 1 it goes all the way.
TEST_F(CameraTest, TheGliderReusesTheLastTurnAcrossAYawJump) {
    coordinator->mode = GameMode::TargetMode;
    coordinator->started = false;  // straight to the steady air follow
    camera->gliderCameraLookAtDamping = 1.0f;
    body().SetPositionAndRotation({0.0f, 10.0f, 0.0f}, engine::Euler(0.0f, 10.0f, 0.0f));
    camera->StartCameraAirFollow();
    world().Step(1);
    // The first step recorded a yaw of 10, so this is a turn of 10 degrees and leans the rig 10 *
    // 0.1 = 1 unit along the body's right. The height offset of the ordinary air follow is not
    // added in this mode.
    body().SetRotation(engine::Euler(0.0f, 20.0f, 0.0f));
    world().Step(1);
    const engine::Vector3 lean = body().rotation() * engine::Vector3(1.0f, 0.0f, 0.0f);
    ExpectNear(rig().position(), body().position() + lean);
    // From 20 to 350 the plain difference is 330, which would throw the rig 33 units out. The last
    // good turn of 10 is kept instead, so the lean stays 1 unit, now along the new right.
    body().SetRotation(engine::Euler(0.0f, 350.0f, 0.0f));
    world().Step(1);
    ExpectNear(rig().position(), body().position() + body().rotation() * engine::Vector3(1.0f, 0.0f, 0.0f));
}

// The player's own flight off the edge of a closed tube and its landing drive the camera: the air follow from the
// take-off, the tube follow switched off at the landing and on again once the 0.7 s landing blend is done.
TEST_F(CameraTest, ThePlayersFlightAndLandingHandTheCameraOver) {
    BuildChain({{400.0f}, {400.0f}});
    player->InitPlayer();
    racer->SetFollowOffset(20.0f);
    racer->StartCharacter();
    camera->StartCamera();
    world().Step(20);
    // Called directly, so the test need not ride to the edge. From here on the racer's own flight
    // and landing make the camera calls.
    racer->CharacterExitedTube_();
    EXPECT_TRUE(camera->IsAirFollowing());
    ASSERT_TRUE(world().StepUntil([&] { return racer->characterStatus == CharacterStatus::OnTube; }, 300));
    EXPECT_FALSE(camera->IsAirFollowing());
    EXPECT_FALSE(camera->camEnabled);
    // 0.6 s falls short of the 0.7 s blend, and the further 0.15 s brings the total to 0.75 s,
    // just past it.
    world().StepSeconds(0.6);
    EXPECT_FALSE(camera->camEnabled) << "the landing blend takes 0.7 s";
    world().StepSeconds(0.15);
    EXPECT_TRUE(camera->camEnabled);
    world().Step(1);
    EXPECT_LT(glm::distance(rig().position(), follower().position()), 1.0f) << "back on the follower";
}

struct AirStopCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*stop)(CameraController&);
};

class CameraAirStop : public CameraTest, public ::testing::WithParamInterface<AirStopCase> {};

TEST_P(CameraAirStop, StopsTheAirFollow) {
    camera->StartCameraAirFollow();
    // Lets the follow run for two steps, so that the stop acts on one in progress. The result is
    // read straight after the stop, without a further step.
    world().Step(2);
    ASSERT_TRUE(camera->IsAirFollowing());
    GetParam().stop(*camera);
    EXPECT_FALSE(camera->IsAirFollowing());
}

INSTANTIATE_TEST_SUITE_P(
    Stops, CameraAirStop,
    ::testing::Values(AirStopCase{"CharacterLanded", [](CameraController& c) { c.CharacterLanded(); }},
                      AirStopCase{"ReviveCamera", [](CameraController& c) { c.ReviveCamera(); }},
                      AirStopCase{"FinishJump", [](CameraController& c) { c.FinishJump(); }},
                      AirStopCase{"InitCamera", [](CameraController& c) { c.InitCamera(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ANewAirFollowReplacesTheRunningOne) {
    body().SetPosition({0.0f, 20.0f, 50.0f});
    camera->StartCameraAirFollow();
    // After 1.5 s the first follow is past its blend and holds the rig at about 21.4. Left
    // running, it would put the rig at about 41.4 in the next step, while a fresh blend has barely
    // left its starting height.
    world().Step(90);
    body().SetPosition({0.0f, 40.0f, 100.0f});
    camera->StartCameraAirFollow();
    world().Step(1);
    EXPECT_LT(rig().position().y, 30.0f) << "the new follow blends; the old one would jump onto the body";
}

TEST_F(CameraTest, ReviveAndCharacterLandedSwitchTheTubeFollow) {
    camera->CharacterLanded();
    EXPECT_FALSE(camera->camEnabled);
    camera->ReviveCamera();
    EXPECT_TRUE(camera->camEnabled);
}

// The fever lift rises over 1 s and the drop falls over 1.1 s, along the rig's up direction.
TEST_F(CameraTest, FeverLiftsTheFollowForOneSecondAndDropsItOverOnePointOne) {
    camera->EnterFeverCam();
    world().StepSeconds(0.5);
    // The rise is even: half of the second gives half of FeverCamDistance, which is 2.
    EXPECT_NEAR(camera->playerFeverOffset.y, 1.0f, 0.05f);
    world().StepSeconds(0.52);
    ExpectNear(camera->playerFeverOffset, {0.0f, 2.0f, 0.0f});
    camera->ExitFeverCam();
    world().StepSeconds(1.0);
    // With 1.0 of 1.1 s gone, about 2 * 0.1 / 1.1 = 0.18 is left, so a drop that took only one
    // second would fail here.
    EXPECT_GT(camera->playerFeverOffset.y, 0.1f) << "the drop takes 1.1 s";
    world().StepSeconds(0.12);
    ExpectNear(camera->playerFeverOffset, engine::Vectors::zero);
}

TEST_F(CameraTest, ThePlayersFeverLiftsTheCameraAndItsFadeDropsIt) {
    BuildChain({{600.0f}, {600.0f}});
    player->InitPlayer();
    racer->SetFollowOffset(20.0f);
    racer->StartCharacter();
    world().Step(10);
    player->DoFever();
    world().StepSeconds(1.05);
    ExpectNear(camera->playerFeverOffset, {0.0f, 2.0f, 0.0f}, 1e-3f);
    // The fever ends by its own timing, so the test waits for the flag and then allows 1.2 s, a
    // little more than the drop needs.
    ASSERT_TRUE(world().StepUntil([&] { return !racer->isDoingFever; }, 600));
    world().StepSeconds(1.2);
    ExpectNear(camera->playerFeverOffset, engine::Vectors::zero, 1e-3f);
}

TEST_F(CameraTest, AnExitRightAfterAnEntryDropsFromTheFullHeight) {
    camera->EnterFeverCam();
    world().StepSeconds(0.2);
    camera->ExitFeverCam();
    // The entry had lifted only about 0.4 after 0.2 s. The exit stops it and starts from the full
    // 2, so another 0.2 s of dropping leaves about 2 - 2 * 0.2 / 1.1 = 1.64.
    ExpectNear(camera->playerFeverOffset, {0.0f, 2.0f, 0.0f});
    world().StepSeconds(0.2);
    EXPECT_LT(camera->playerFeverOffset.y, 2.0f);
    EXPECT_GT(camera->playerFeverOffset.y, 1.4f) << "an entry still running would be lifting from below 1";
}

TEST_F(CameraTest, TheFollowAddsTheFeverLift) {
    follower().SetPosition({0.0f, 0.0f, 30.0f});
    // Written directly, without an entry running, so the offset stays fixed and both tube kinds
    // must add the same 2 units.
    camera->playerFeverOffset = {0.0f, 2.0f, 0.0f};
    for (const bool is360Tube : {false, true}) {
        StartFollowing(is360Tube);
        world().Step(1);
        ExpectNear(rig().position(), {0.0f, 2.0f, 30.0f});
    }
}

// Hands out the same word at each draw, which pins a random range to one of its ends.
class ScriptedRandom : public engine::RandomSource {
public:
    explicit ScriptedRandom(uint32_t value) : m_Value(value) {}
    uint32_t NextUInt() override { return m_Value; }

private:
    uint32_t m_Value;
};

struct OrbitCase {
    uint32_t draw;
    float degreesPerSecond;
};

class CameraOrbit : public CameraTest, public ::testing::WithParamInterface<OrbitCase> {
protected:
    // The random source is global. Resetting it in the destructor puts it back even when an
    // assertion has ended the test early, so later tests do not draw the scripted number.
    ~CameraOrbit() override { engine::Random::ResetSource(); }
};

// The approach turns the rig at the drawn speed, the orbit at half of it.
TEST_P(CameraOrbit, TurnsAtTheDrawnSpeedBetweenTwentyAndTwentyNine) {
    engine::Random::SetSource(std::make_unique<ScriptedRandom>(GetParam().draw));
    body().SetPosition({0.0f, 0.0f, 20.0f});
    camera->FinishJump();
    world().Step(1);
    const float speed = GetParam().degreesPerSecond;
    // At 20 degrees per second one step turns the rig by -20 / 60, about -0.33 degrees.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(rig().localEulerAngles().y, -speed / 60.0f), 0.0f, 1e-3f);
    // Takes the rig past the approach and into the orbit, where a step turns half as far, about
    // -0.17 degrees for a speed of 20. The yaw is measured before and after a single step, so the
    // angle gathered until then does not matter.
    world().StepSeconds(3.1);
    const float before = rig().localEulerAngles().y;
    world().Step(1);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(before, rig().localEulerAngles().y), -speed * 0.5f / 60.0f, 1e-3f);
    ExpectNear(rig().position(), body().position());
}

INSTANTIATE_TEST_SUITE_P(Draws, CameraOrbit,
                         ::testing::Values(OrbitCase{0u, 20.0f}, OrbitCase{0xFFFFFFFFu, 29.0f}));

// The camera looks at the racer while it closes in, then at a point beside it, easing round.
TEST_F(CameraTest, TheOrbitLooksAtTheRacer) {
    body().SetPosition({0.0f, 0.0f, 20.0f});
    camera->FinishJump();
    world().StepSeconds(1.0);
    // While closing in, the camera aims half a unit behind the body's centre. A dot product above
    // 0.9999 allows less than one degree of error.
    const engine::Vector3 toBody = glm::normalize(body().position() - 0.5f * body().forward() - view().position());
    EXPECT_GT(glm::dot(view().forward(), toBody), 0.9999f);
    world().StepSeconds(4.0);
    // The later aim lies 1.5 units to the rig's left. The camera eases towards it while the rig
    // keeps turning, so the limit is looser, at about two and a half degrees.
    const engine::Vector3 side = rig().position() + rig().right() * -1.5f;
    const engine::Vector3 toSide = glm::normalize(side - view().position());
    EXPECT_GT(glm::dot(view().forward(), toSide), 0.999f);
}

struct BackgroundCase {
    const char* name;
    bool marketing;
    int isBackgroundColor;
    const char* hex;
    engine::CameraClearFlags clear;
    engine::Color color;
};

class CameraBackground : public CameraTest, public ::testing::WithParamInterface<BackgroundCase> {
protected:
    // The settings live in DataManager beyond the life of one test, so they are reset here to keep
    // a marketing row from colouring the next one.
    ~CameraBackground() override { DataManager::ResetState(); }
};

TEST_P(CameraBackground, OnlyAMarketingBuildClearsToTheSavedColour) {
    const BackgroundCase& c = GetParam();
    coordinator->marketing = c.marketing;
    MarketingSettings settings;
    settings.isBackgroundColor = c.isBackgroundColor;
    settings.backgroundColorHex = c.hex;
    DataManager::GetMarketingSettings() = settings;
    engine::Camera& view = *camera->cam->GetComponent<engine::Camera>();
    // These starting values serve as a mark: outside a marketing build they must come through
    // untouched, and rows that end with the sky must leave the colour at zero.
    view.clearFlags = engine::CameraClearFlags::Depth;
    view.backgroundColor = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    // Run twice, as the intro can be, so that the warning count below can show the bad text being
    // reported once and not per call.
    camera->InitCamera();
    camera->InitCamera();
    EXPECT_EQ(view.clearFlags, c.clear);
    EXPECT_NEAR(view.backgroundColor.r, c.color.r, 1e-3f);
    EXPECT_NEAR(view.backgroundColor.g, c.color.g, 1e-3f);
    EXPECT_NEAR(view.backgroundColor.a, c.color.a, 1e-3f);
    // True for the row that asks for a colour and still expects the sky, which means its text
    // could not be read.
    const bool bad = c.marketing && c.isBackgroundColor == 1 && c.clear == engine::CameraClearFlags::Skybox;
    EXPECT_EQ(world().log().Count(engine::LogLevel::Warning, "is not a colour"), bad ? 1 : 0) << "a bad colour text is reported once";
}

using Clear = engine::CameraClearFlags;
// The text "#ff800040" gives red 255 / 255 and green 128 / 255, but its alpha of 40 hex is
// replaced by 1, so the clear is opaque. "#12345" has five digits, fits no colour form, and falls
// back to the sky.
INSTANTIATE_TEST_SUITE_P(
    Builds, CameraBackground,
    ::testing::Values(BackgroundCase{"NotMarketing", false, 1, "#ff8000", Clear::Depth, {0, 0, 0, 0}},
                      BackgroundCase{"MarketingSky", true, 0, "#ff8000", Clear::Skybox, {0, 0, 0, 0}},
                      BackgroundCase{"MarketingColourOpaque", true, 1, "#ff800040", Clear::SolidColor,
                                     {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
                      BackgroundCase{"MarketingBadTextKeepsTheSky", true, 1, "#12345", Clear::Skybox, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first circle lights at one second left, the second at the start; two seconds left changes neither. Each
// race's countdown starts unlit again, after the last one hid the lights.
TEST_F(CameraTest, TheStartLightsCountDownAndHide) {
    RacingLightsController& lights = content::BuildStartLights();
    camera->m_RacingLights = &lights;
    world().Step(1);
    // A circle counts as lit when its renderer shares the active material itself, so a copy of
    // that material would read as unlit.
    auto circles = [&] {
        return std::pair{lights.FirstCircleRenderer->sharedMaterial() == lights.FirstCircleActiveMat,
                         lights.SecondCircleRenderer->sharedMaterial() == lights.SecondCircleActiveMat};
    };
    // The second pass begins with both circles lit and the object hidden by the first, so
    // StartCamera has to undo both.
    for (int race = 0; race < 2; ++race) {
        camera->StartCamera();
        EXPECT_TRUE(lights.object().activeSelf());
        EXPECT_EQ(circles(), std::pair(false, false));
        camera->ShowSecLeft(3);
        camera->ShowSecLeft(2);
        EXPECT_EQ(circles(), std::pair(false, false)) << "two seconds left";
        camera->ShowSecLeft(1);
        EXPECT_EQ(circles(), std::pair(true, false));
        camera->ShowSecLeft(0);
        EXPECT_EQ(circles(), std::pair(true, true));
        camera->HideLights();
        EXPECT_FALSE(lights.object().activeSelf());
    }
}

}  // namespace
}  // namespace race_test
