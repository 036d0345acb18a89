#include <cmath>
#include <optional>

#include "engine/time/time.h"
#include "race/char_rigid_controller.h"
#include "race_fixture.h"

namespace race_test {
namespace {

class FeverTest : public RaceTest {
protected:
    CharController& Rider() {
        BuildChain({{600.0f}, {600.0f}});
        CharController& racer = MakeRacer();
        player->InitPlayer();
        racer.SetFollowOffset(20.0f);
        racer.StartCharacter();
        world().Step(10);
        return racer;
    }
};

// On the frame clock: the player hears the fade at the first frame 3 s or more into the run, the run ends one
// frame after the first frame past 4 s, and the speed term is 12 until then.
TEST_F(FeverTest, RunsFourSecondsWithItsFade) {
    CharController& racer = Rider();
    std::optional<double> faded;
    player->onFeverFinished.Add([&] { faded = engine::Time::timeAsDouble(); });
    const double start = engine::Time::timeAsDouble();
    player->DoFever();
    EXPECT_TRUE(racer.isDoingFever);
    EXPECT_FLOAT_EQ(racer.deltaIteractionSpeed, 12.0f);
    ASSERT_TRUE(world().StepUntil([&] { return !racer.isDoingFever; }, 600));
    const double ended = engine::Time::timeAsDouble() - start;
    ASSERT_TRUE(faded);
    const double frame = 1.0 / 60.0;
    EXPECT_GE(*faded - start, 3.0 - 1e-6);
    EXPECT_LT(*faded - start, 3.0 + frame);
    EXPECT_GT(ended, 4.0 + frame - 1e-6);
    EXPECT_LT(ended, 4.0 + 2.0 * frame + 1e-6);
    EXPECT_EQ(racer.deltaIteractionSpeed, 0.0f);
}

// Between its entry and its fade the body floats 4 above the follower, and (roll / 80) x 3 to its right.
TEST_F(FeverTest, FloatsBesideTheFollower) {
    CharController& racer = Rider();
    racer.DoFever();
    world().StepSeconds(0.6f);  // past the second of rising into the run after the first pass
    for (const auto [roll, side] : {std::pair{0.0f, 0.0f}, std::pair{80.0f, 3.0f}}) {
        racer.SetCurrentRot(roll, false);
        world().StepSeconds(0.6f);
        const engine::Transform& follower = racer.SplineFollowerGO->transform();
        const engine::Vector3 offset = racer.charRigidContainer->transform().position() - follower.position();
        EXPECT_NEAR(glm::dot(offset, follower.up()), 4.0f, 1e-3f) << roll;
        EXPECT_NEAR(glm::dot(offset, follower.right()), side, 1e-3f) << roll;
    }
}

TEST_F(FeverTest, GliderPitchStaysInRangeAndSetsTheGlideGravity) {
    CharController& racer = Rider();
    racer.pathFollower->StopFollow();
    CharRigidController& body = *racer.charRigidController;
    racer.RotateGlider(22.5f);
    EXPECT_NEAR(racer.charRigidContainer->transform().eulerAngles().x, 22.5f, 1e-3f);
    EXPECT_NEAR(body.GlideControlGravity, 2.5f, 1e-4f);
    racer.RotateGlider(100.0f);
    EXPECT_NEAR(racer.charRigidContainer->transform().eulerAngles().x, 45.0f, 1e-3f);
    racer.RotateGlider(-200.0f);
    EXPECT_NEAR(CharController::FoldRoll(racer.charRigidContainer->transform().eulerAngles().x), 0.0f, 1e-3f);
    EXPECT_NEAR(body.GlideControlGravity, 2.5f, 1e-4f);  // at either limit the gravity stays
}

TEST_F(FeverTest, SecondSharkRunRestartsTheTimer) {
    CharController& racer = Rider();
    racer.sharkTimeLimit = 1.0f;
    racer.StartSharkMode();
    world().StepSeconds(0.6f);
    racer.StartSharkMode();
    world().StepSeconds(0.6f);
    EXPECT_TRUE(racer.SharkModeEnabled());
    world().StepSeconds(0.5f);
    EXPECT_FALSE(racer.SharkModeEnabled());
}

// A ride lasts the rider's boost; at its end the ridden racer is thrown off and the rider credited.
TEST_F(FeverTest, RideEndsWithTheRidingBoost) {
    CharController& rider = Rider();
    RecordingOwner owner;
    CharController& ridden = MakeBot(1, owner);
    ridden.SetFollowOffset(30.0f);
    ridden.StartCharacter();
    world().Step(2);
    rider.RideCharacter(ridden);
    EXPECT_EQ(rider.charRidingStatus, CharRidingStatus::Riding);
    EXPECT_EQ(ridden.charRidingStatus, CharRidingStatus::Rode);
    EXPECT_EQ(rider.characterIteractionStatus, CharIteractionStatus::Boosting);
    world().StepSeconds(2.9f);
    EXPECT_EQ(ridden.charRidingStatus, CharRidingStatus::Rode);
    world().StepSeconds(0.2f);
    EXPECT_EQ(rider.charRidingStatus, CharRidingStatus::Normal);
    EXPECT_EQ(ridden.characterStatus, CharacterStatus::BumpedJump);
    EXPECT_EQ(rider.KilledAmount, 1);
    EXPECT_EQ(owner.Count("Jumped"), 1);
}

}  // namespace
}  // namespace race_test
