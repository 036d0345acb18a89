#include <cmath>
#include <numbers>

#include "engine/core/prefab.h"
#include "engine/time/time.h"
#include "race/pendulum_obstacle_controller.h"
#include "race_fixture.h"

namespace race_test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Built as content builds it, so the settings are in place when it wakes.
PendulumObstacleController& MakePendulum(float amplitude, float length, float startOffset) {
    engine::Object* object = engine::Instantiate(engine::Prefab("Pendulum", [=] {
        engine::Object* root = engine::Object::Create("Pendulum");
        auto* pendulum = root->AddComponent<PendulumObstacleController>();
        pendulum->amplitude = amplitude;
        pendulum->length = length;
        pendulum->startOffset = startOffset;
        return root;
    }));
    return *object->GetComponent<PendulumObstacleController>();
}

// Length 10 swings with a period of 2 pi, so the angle is amp cos(t + offset pi) with t the game clock: a
// pendulum made later swings in step with one made at the start.
TEST_F(RaceTest, PendulumSwingsByTheGameClock) {
    world().Step();  // clock 0 at the first frame's start
    PendulumObstacleController& first = MakePendulum(30.0f, 10.0f, 0.5f);
    EXPECT_NEAR(first.period, 2.0f * kPi, 1e-5f);
    world().StepSeconds(1.3);
    PendulumObstacleController& later = MakePendulum(30.0f, 10.0f, 0.5f);
    const float t = engine::Time::time();
    const float expected = 30.0f * kPi / 180.0f * std::cos(t + 0.5f * kPi);
    EXPECT_NEAR(first.angle, expected, 1e-4f);
    EXPECT_NEAR(later.angle, expected, 1e-4f);
    EXPECT_NEAR(first.transform().localEulerAngles().z, std::fmod(expected * 180.0f / kPi + 360.0f, 360.0f), 1e-2f);
    EXPECT_EQ(first.transform().localEulerAngles().x, 0.0f);
}

// With a start offset of half pi the pendulum is upright at clock 0 and swings toward negative angles: to the
// right, as it reads at exactly 0 too.
TEST(Pendulum, StartsUprightAndSwingsRight) {
    engine::testing::TestWorld world;
    PendulumObstacleController& pendulum = MakePendulum(30.0f, 10.0f, 0.5f);
    EXPECT_NEAR(pendulum.angle, 0.0f, 1e-6f);
    pendulum.angle = 0.0f;
    EXPECT_EQ(pendulum.CurrentDirection(), PendulumObstacleController::Direction::Right);
    world.Step(10);
    EXPECT_LT(pendulum.angle, 0.0f);
    EXPECT_EQ(pendulum.CurrentDirection(), PendulumObstacleController::Direction::Right);
    pendulum.angle = 0.1f;
    EXPECT_EQ(pendulum.CurrentDirection(), PendulumObstacleController::Direction::Left);
}

TEST(PendulumDeathTest, LengthOfZeroIsRejected) {
    EXPECT_DEATH(
        {
            engine::testing::TestWorld world;
            MakePendulum(30.0f, 0.0f, 0.0f);
        },
        "length");
}

}  // namespace
}  // namespace race_test
