#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "race/char_rigid_controller.h"
#include "race/obstacle_controller.h"
#include "race/pendulum_obstacle_controller.h"
#include "race_fixture.h"

namespace race_test {
namespace {

constexpr float kStep = 1.0f / 60.0f;  // the test world's physics step

class SpeedChangeTest : public RaceTest {
protected:
    // A bot on a long straight slide, not moving, with the track's boost and the contacts' tuning known.
    CharController& Racer(CharController::CharType type = CharController::CharType::Bot) {
        track = &BuildChain({{400.0f}, {400.0f}});
        CharController& racer = MakeRacer();
        racer.InitCharacter(type);
        owner.Install(racer);
        contacts->AccelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        contacts->MaxAcceleration = 10.0f;
        contacts->AccelerationDuration = 1.0f;
        contacts->BrakingCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        contacts->MaxBraking = -1.0f;
        contacts->BrakingDuration = 1.0f;
        contacts->BumpForceDecreasingK = 80.0f;
        return racer;
    }

    // The interaction term after each of `steps` physics steps.
    std::vector<float> Terms(CharController& racer, int steps) {
        std::vector<float> terms;
        for (int i = 0; i < steps; ++i) {
            world().Step(1);
            terms.push_back(racer.deltaIteractionSpeed);
        }
        return terms;
    }

    engine::Object& Tagged(const char* tag) {
        engine::Object* object = engine::Object::Create(tag);
        object->SetTag(tag);
        return *object;
    }

    Kestrune::SceneManager* track = nullptr;
    RecordingOwner owner;
};

// With t = elapsed / duration, a boost of 7 steps' length sets curve(t) x maximum at every step, holds the
// value of the first t past 1 for one step, then drops the term to 0 and ends once.
TEST_F(SpeedChangeTest, BoostFollowsItsCurveThenEndsOnce) {
    CharController& racer = Racer();
    track->AccelerationCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    track->MaxAcceleration = 4.0f;
    racer.Boost(nullptr, 6.5f * kStep);
    EXPECT_FLOAT_EQ(racer.deltaIteractionSpeed, 4.0f);
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Boosting);
    const std::vector<float> terms = Terms(racer, 9);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(terms[k - 1], 4.0f * (1.0f + k / 6.5f), 1e-3f) << k;
    EXPECT_NEAR(terms[6], 8.0f, 1e-3f);  // t past 1: the curve's last value
    EXPECT_EQ(terms[7], 0.0f);
    EXPECT_EQ(terms[8], 0.0f);
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Normal);
    EXPECT_NEAR(racer.pathFollower->splineFollower->followSpeed, racer.GetCurrentTotalSpeed(), 1e-4f);
}

TEST_F(SpeedChangeTest, BoostDurationDefaultsToTheTracksAndABoosterTubesNeverEnds) {
    CharController& racer = Racer();
    track->AccelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    track->MaxAcceleration = 4.0f;
    track->AccelerationDuration = 0.5f;
    racer.Boost(nullptr, -1.0f);
    world().StepSeconds(0.45f);
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Boosting);
    world().StepSeconds(0.1f);
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Normal);

    racer.Boost(nullptr, std::numeric_limits<float>::max());
    world().StepSeconds(20.0f);
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Boosting);
    EXPECT_FLOAT_EQ(racer.deltaIteractionSpeed, 4.0f);
    racer.ForceStopBoosting();
    EXPECT_EQ(racer.deltaIteractionSpeed, 0.0f);
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Normal);
}

// Constant curves of 1: the first term is the maximum times the entry's multiplier.
TEST_F(SpeedChangeTest, EntriesScaleTheirMaximum) {
    struct Case {
        const char* name;
        bool lockSpeed;
        CharIteractionStatus status;
        CharRidingStatus riding;
        std::function<void(CharController& racer, CharController& other, engine::Object& obstacle)> act;
        float term;
        CharIteractionStatus after;
    };
    using S = CharIteractionStatus;
    using R = CharRidingStatus;
    const auto accelerate = [](CharController& racer, CharController& other, engine::Object&) { racer.Accelerate(other); };
    const auto brake = [](CharController& racer, CharController&, engine::Object&) { racer.Brake(true, 1.0f, 1.0f); };
    const auto obstacle = [](CharController& racer, CharController&, engine::Object& o) { racer.ObstacleTriggered(o); };
    const std::vector<Case> cases{
        {"Accelerate", false, S::Normal, R::Normal, accelerate, 10.0f, S::BumpedForward},
        {"AccelerateOnALockedTube", true, S::Normal, R::Normal, accelerate, 0.0f, S::BumpedForward},
        {"RealBrake", false, S::Normal, R::Normal, brake, -1.0f, S::BumpedBackward},
        {"BrakeOnALockedTube", true, S::Normal, R::Normal, brake, -20.0f, S::BumpedBackward},
        {"Slow", false, S::Normal, R::Normal, [](CharController& r, CharController&, engine::Object&) { r.Slow(1.0f); },
         -15.0f, S::Normal},
        {"Obstacle", false, S::Normal, R::Normal, obstacle, -2.5f, S::Normal},
        {"ObstacleWhileBoosting", false, S::Boosting, R::Normal, obstacle, -0.2f, S::Normal},
        {"ObstacleWhileRiding", false, S::Normal, R::Riding, obstacle, 0.0f, S::Normal},
    };
    CharController& racer = Racer();
    RecordingOwner otherOwner;
    CharController& other = MakeBot(1, otherOwner);
    for (const Case& c : cases) {
        racer.ForceStopSlow();
        racer.lockSpeed = c.lockSpeed;
        racer.characterIteractionStatus = c.status;
        racer.charRidingStatus = c.riding;
        engine::Object& rock = Tagged("obstacle");
        c.act(racer, other, rock);
        EXPECT_FLOAT_EQ(racer.deltaIteractionSpeed, c.term) << c.name;
        EXPECT_EQ(racer.characterIteractionStatus, c.after) << c.name;
        EXPECT_EQ(racer.charRidingStatus, CharRidingStatus::Normal) << c.name;
    }
}

TEST_F(SpeedChangeTest, ObstacleBreaksAndBrakesForFourTimesTheBrakingTime) {
    CharController& racer = Racer();
    engine::Object& rock = Tagged("obstacle");
    auto* controller = rock.AddComponent<ObstacleController>();
    auto* box = rock.AddComponent<engine::BoxCollider>();
    controller->boxColliders = {box};
    controller->VisualContainer = engine::Object::Create("Intact", &rock);
    engine::Object* debris = engine::Object::Create("Debris", &rock);
    debris->SetActive(false);
    controller->BreakParticles = debris;
    RecordingOwner otherOwner;
    racer.BumperChar = &MakeBot(1, otherOwner);

    racer.ObstacleTriggered(*engine::Object::Create("Part", &rock));
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(controller->VisualContainer->activeSelf());
    EXPECT_TRUE(debris->activeSelf());
    EXPECT_FALSE(racer.BumperChar);
    world().StepSeconds(3.9f);
    EXPECT_FLOAT_EQ(racer.deltaIteractionSpeed, -2.5f);
    world().StepSeconds(0.2f);
    EXPECT_EQ(racer.deltaIteractionSpeed, 0.0f);
}

// A fever run holds the interaction term at 12: every speed change and bump is ignored, and leaving a booster or
// brake tube keeps the fever's speed.
TEST_F(SpeedChangeTest, FeverIgnoresEveryEntry) {
    CharController& racer = Racer();
    RecordingOwner otherOwner;
    CharController& other = MakeBot(1, otherOwner);
    engine::Object& pendulum = Tagged("pendulum");
    pendulum.AddComponent<PendulumObstacleController>();
    const std::vector<std::pair<const char*, std::function<void()>>> entries{
        {"Boost", [&] { racer.Boost(nullptr, -1.0f); }},
        {"Accelerate", [&] { racer.Accelerate(other); }},
        {"Brake", [&] { racer.Brake(true, 1.0f, 1.0f); }},
        {"Slow", [&] { racer.Slow(1.0f); }},
        {"BumpToRight", [&] { racer.BumpToRight(5.0f, other); }},
        {"BumpToLeftByPendulum", [&] { racer.BumpToLeftByPendulum(5.0f); }},
        {"Obstacle", [&] { racer.ObstacleTriggered(Tagged("obstacle")); }},
        {"Pendulum", [&] { racer.PendulumTriggered(pendulum); }},
        {"Booster", [&] { racer.BoosterTriggered(Tagged("booster")); }},
        {"LeavingABoosterTube", [&] { racer.ForceStopBoosting(); }},
        {"LeavingABrakeTube", [&] { racer.ForceStopSlow(); }},
    };
    racer.isDoingFever = true;
    racer.SetSpeed(12.0f);
    for (const auto& [name, enter] : entries) {
        enter();
        world().Step(2);
        EXPECT_FLOAT_EQ(racer.deltaIteractionSpeed, 12.0f) << name;
        EXPECT_EQ(racer.GetCurrentRot(), 0.0f) << name;
        EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Normal) << name;
    }
    EXPECT_EQ(owner.Count("DisableControl"), 0);
}

// A pendulum pushes with 20 whatever the contacts' factor, toward the side it swings to; the roll turns by
// about F^2 / (2 k step) = 400 / (2 x 80 / 60) = 150 degrees. It has no bumper, so nobody is credited.
TEST_F(SpeedChangeTest, PendulumPushesTowardItsSwing) {
    CharController& racer = Racer();
    contacts->BumpForceK = 3.0f;
    RecordingOwner otherOwner;
    engine::Object& pendulum = Tagged("pendulum");
    auto* swing = pendulum.AddComponent<PendulumObstacleController>();
    for (const auto [angle, sign] : {std::pair{-0.3f, 1.0f}, std::pair{0.3f, -1.0f}}) {
        racer.SetCurrentRot(0.0f, false);
        racer.BumperChar = &MakeBot(1, otherOwner);
        swing->angle = angle;
        racer.PendulumTriggered(*engine::Object::Create("Arm", &pendulum));
        EXPECT_EQ(racer.characterIteractionStatus,
                  sign > 0.0f ? CharIteractionStatus::BumpedToRight : CharIteractionStatus::BumpedToLeft);
        EXPECT_FALSE(racer.BumperChar);
        world().StepSeconds(0.5f);
        EXPECT_NEAR(racer.GetCurrentRot(), sign * 150.0f, 12.0f) << angle;
        EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Normal);
    }
}

// Steering comes back only when no request still holds it off: the next-frame release of a control stop does
// not cut a bump's hold short, and the bump's end gives steering back once.
TEST_F(SpeedChangeTest, SteeringReturnsOnlyWhenNoHoldRemains) {
    CharController& racer = Racer();
    racer.BumpToRightByPendulum(20.0f);
    racer.BumpStopControl(1.0f);
    racer.Brake(true, 1.0f, 1.0f);
    world().StepSeconds(0.2f);
    EXPECT_EQ(owner.Count("EnableControl"), 0);
    ASSERT_TRUE(world().StepUntil([&] { return owner.Count("EnableControl") > 0; }, 120));
    EXPECT_EQ(racer.characterIteractionStatus, CharIteractionStatus::Normal);
    world().StepSeconds(1.0f);
    EXPECT_EQ(owner.Count("EnableControl"), 1);
    EXPECT_EQ(owner.Count("DisableControl"), 3);
}

class SideBumpTest : public SpeedChangeTest {
protected:
    // The racer riding at roll 0 and a second racer whose body sits just left of the racer's.
    void RideBesideABumper() {
        racer = &Racer();
        racer->SetFollowOffset(10.0f);
        racer->StartCharacter();
        world().Step(30);
        racer->pathFollower->StopFollow();
        bumper = &MakeBot(1, bumperOwner);
        const engine::Transform& body = racer->charRigidContainer->transform();
        bumper->charRigidContainer->transform().SetPosition(body.position() - body.right() * 0.001f);
    }

    CharController* racer = nullptr;
    CharController* bumper = nullptr;
    RecordingOwner bumperOwner;
};

// The search steps the roll by 0.2 degrees away from the bumper until the racer's place at that roll, R from the
// tube's axis, lies more than 1.5 x the two radii (1.8) from the bumper's body, Rb from the axis: by the law of
// cosines the first roll a with R^2 + Rb^2 - 2 R Rb cos a > 1.8^2.
TEST_F(SideBumpTest, ClearanceSearchStopsAtTheFirstClearRoll) {
    RideBesideABumper();
    const float r = glm::length(racer->CharVisualControlR);
    const float rb = glm::length(bumper->charRigidContainer->transform().position() -
                                 racer->CharControlGO->transform().position());
    const float clearRoll = glm::degrees(std::acos((r * r + rb * rb - 1.8f * 1.8f) / (2.0f * r * rb)));
    racer->SetCollideablePosition(*bumper);
    EXPECT_GT(racer->GetCurrentRot(), clearRoll - 0.3f);
    EXPECT_LT(racer->GetCurrentRot(), clearRoll + 0.4f);
    EXPECT_EQ(owner.Count("ControlFeedback"), 1);
}

TEST_F(SideBumpTest, ClearanceSearchWithoutAClearRollKeepsTheRoll) {
    RideBesideABumper();
    bumper->charRigidController->sphereCollider->SetRadius(50.0f);
    racer->SetCollideablePosition(*bumper);
    EXPECT_NEAR(racer->GetCurrentRot(), 0.0f, 1e-3f);
}

TEST_F(SideBumpTest, BumpClearsThenPushesAndEndsABoost) {
    RideBesideABumper();
    racer->Boost(nullptr, std::numeric_limits<float>::max());
    racer->BumpToRight(5.0f, *bumper);
    EXPECT_EQ(racer->characterIteractionStatus, CharIteractionStatus::BumpedToRight);
    EXPECT_EQ(racer->deltaIteractionSpeed, 0.0f);
    EXPECT_EQ(racer->BumperChar.get(), bumper);
    const float cleared = racer->GetCurrentRot();
    EXPECT_GT(cleared, 10.0f);
    world().StepSeconds(0.5f);
    EXPECT_GT(racer->GetCurrentRot(), cleared);
    EXPECT_EQ(racer->characterIteractionStatus, CharIteractionStatus::Normal);
}

// Endless mode: three lives; the third obstacle throws the player off and ends the run, and later hits do not
// end it again.
TEST_F(SpeedChangeTest, EndlessPlayerLosesItsLivesToObstacles) {
    coordinator->mode = GameMode::Endless;
    BuildChain({{400.0f}, {400.0f}});
    CharController& racer = MakeRacer();
    player->InitPlayer();
    const auto runsOver = [&] { return std::count(coordinator->calls.begin(), coordinator->calls.end(), "WinEndlessMode"); };
    for (int hit = 1; hit <= 4; ++hit) {
        racer.ObstacleTriggered(Tagged("obstacle"));
        EXPECT_EQ(racer.lives, std::max(0, 3 - hit)) << hit;
        EXPECT_EQ(runsOver(), hit >= 3 ? 1 : 0) << hit;
        EXPECT_EQ(racer.characterStatus, hit >= 3 ? CharacterStatus::ControlJumped : CharacterStatus::OnTube);
    }
}

}  // namespace
}  // namespace race_test
