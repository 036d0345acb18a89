/*
 * Steps bodies through known forces, moves and removals and compares them with results worked out
 * from the step length. A step changes the velocity first and then moves the body by the new
 * velocity, and the expected positions are summed in that order. The other tests tell apart the
 * two ways to move a body, through the Rigidbody's own calls or by setting its transform, and
 * check what remains of a body's colliders once it is gone.
 */
#include <cmath>

#include "engine/physics/constant_force.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // A ball on its own in empty space.
    Rigidbody* FreeBall(Vector3 position = Vectors::zero) {
        Object* ball = Make("Ball", position);
        AddSphere(ball, 0.5f);
        return AddBody(ball);
    }
};

TEST_F(RigidbodyTest, DragDividesVelocityByOnePlusDragTimesStepEveryStep) {
    Rigidbody* body = FreeBall();
    body->SetUseGravity(false);
    body->SetDrag(2.0f);
    body->SetAngularDrag(5.0f);
    body->SetVelocity(Vector3(10.0f, 0.0f, 0.0f));
    body->SetAngularVelocity(Vector3(0.0f, 3.0f, 0.0f));
    const int steps = 25;
    world().Step(steps);
    // 25 divisions by 1.04 bring 10 down to about 3.75. The spin is divided by 1.1 each time and
    // falls from 3 to about 0.28.
    const float expected = 10.0f / std::pow(1.0f + 2.0f * kStep, static_cast<float>(steps));
    EXPECT_NEAR(body->velocity().x, expected, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().y, 3.0f / std::pow(1.0f + 5.0f * kStep, static_cast<float>(steps)), 1e-4f);
    // Position is the sum of the damped velocities, one step at a time.
    float travelled = 0.0f;
    // The sum starts at 1, not 0, because the velocity is damped before the body moves: the first
    // step covers 10 / 1.04 * 0.02 = 0.192 and not 0.2.
    for (int i = 1; i <= steps; ++i) travelled += 10.0f / std::pow(1.0f + 2.0f * kStep, static_cast<float>(i)) * kStep;
    EXPECT_NEAR(body->transform().position().x, travelled, 1e-3f);
}

TEST_F(RigidbodyTest, GravityIsGlobalAndSwitchablePerBody) {
    EXPECT_EQ(Physics::gravity(), Vector3(0.0f, -9.81f, 0.0f));
    Rigidbody* falling = FreeBall();
    Rigidbody* floating = FreeBall(Vector3(5.0f, 0.0f, 0.0f));
    floating->SetUseGravity(false);
    world().Step(10);
    EXPECT_NEAR(falling->velocity().y, -9.81f * 10.0f * kStep, 1e-4f);
    // 55 is 1 + 2 + ... + 10: after step n the speed is n * 9.81 * 0.02, and each step moves by
    // the speed it has just reached, about 0.216 in total.
    EXPECT_NEAR(falling->transform().position().y, -9.81f * kStep * kStep * 55.0f, 1e-4f);
    EXPECT_EQ(floating->transform().position(), Vector3(5.0f, 0.0f, 0.0f));

    Physics::SetGravity(Vector3(1.0f, 0.0f, 0.0f));
    // Clears the speed of the fall, so that what is measured comes from the new gravity alone: 1 *
    // 10 * 0.02 = 0.2 along x.
    falling->SetVelocity(Vectors::zero);
    world().Step(10);
    ExpectNear(falling->velocity(), Vector3(10.0f * kStep, 0.0f, 0.0f), 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step with a push of 4 on a mass of 2
    };
    // Force and Impulse are divided by the mass, the other two are not; Force and Acceleration are
    // also multiplied by the step. The same push of 4 thus gives 0.04, 0.08, 2 and 4.
    for (const Case& c : {Case{ForceMode::Force, 4.0f / 2.0f * kStep}, Case{ForceMode::Acceleration, 4.0f * kStep},
                          Case{ForceMode::Impulse, 4.0f / 2.0f}, Case{ForceMode::VelocityChange, 4.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = FreeBall();
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        body->AddForce(Vector3(4.0f, 0.0f, 0.0f), c.mode);
        body->AddTorque(Vector3(0.0f, 0.0f, 4.0f), c.mode);
        world().Step();
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);
        // Just the direction of the spin is checked, since its size also depends on the ball's
        // inertia.
        EXPECT_GT(body->angularVelocity().z, 0.0f);
        world().Step();
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f) << "a push lasts one step";
        // The next ball is made at the same spot, where it would overlap this one and be pushed
        // away.
        Destroy(&body->object());
        world().Step();
    }
}

TEST_F(RigidbodyTest, ConstantForceAndFrozenAxes) {
    Rigidbody* body = FreeBall();
    // Gravity stays on, so a height of exactly 0 below shows that the freeze holds against it. The
    // torque of 5 must likewise leave no spin.
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    auto* push = body->object().AddComponent<ConstantForce>();
    push->force = Vector3(2.0f, 0.0f, 0.0f);
    push->torque = Vector3(0.0f, 5.0f, 0.0f);
    world().Step(10);
    EXPECT_NEAR(body->velocity().x, 2.0f * 10.0f * kStep, 1e-4f);
    EXPECT_EQ(body->transform().position().y, 0.0f);
    EXPECT_EQ(body->angularVelocity(), Vectors::zero);
}

TEST_F(RigidbodyTest, KinematicMovesCarryVelocityWhileTransformChangesTeleport) {
    // The ball's near side is at 1.1 and the paddle's face at 0.5. At 0.2 a step the paddle closes
    // that gap in three steps and pushes on during the last two.
    Object* ball = Make("Ball", Vector3(0.0f, 0.0f, 1.6f));
    AddSphere(ball, 0.5f);
    Rigidbody* ballBody = AddBody(ball);
    ballBody->SetUseGravity(false);
    Object* paddle = Make("Paddle", Vectors::zero);
    AddBox(paddle, Vectors::one);
    Rigidbody* paddleBody = AddBody(paddle, true);

    paddleBody->MovePosition(Vector3(0.0f, 0.0f, 0.2f));
    world().Step();
    ExpectNear(paddle->transform().position(), Vector3(0.0f, 0.0f, 0.2f), 1e-6f);
    // A kinematic body's velocity follows from its move: 0.2 in 0.02 seconds is 10 units a second.
    ExpectNear(paddleBody->velocity(), Vector3(0.0f, 0.0f, 0.2f / kStep), 1e-3f);
    for (int step = 2; step <= 5; ++step) {
        paddleBody->MovePosition(Vector3(0.0f, 0.0f, 0.2f * static_cast<float>(step)));
        world().Step();
    }
    EXPECT_GT(ballBody->velocity().z, 5.0f) << "the moving paddle bats the ball away";

    // Jumps back by 6 units through the transform. Were it read as motion, the velocity would be
    // -300.
    paddle->transform().SetPosition(Vector3(0.0f, 0.0f, -5.0f));
    world().Step();
    EXPECT_EQ(paddleBody->velocity(), Vectors::zero);
    EXPECT_EQ(paddleBody->position(), Vector3(0.0f, 0.0f, -5.0f));
}

// A sensing body pushes nothing, but reads its velocity like any kinematic body: none while it is placed, turning
// and moving, step after step; its turn rate while MoveRotation turns it.
TEST_F(RigidbodyTest, ASensingBodyPlacedEveryStepHasNoVelocityAndOneMovedHasItsOwn) {
    Object* sensor = Make("Sensor", Vectors::zero);
    Rigidbody* body = AddBody(sensor, true);
    body->SetSensesOnly(true);
    // The trigger box sits on a child, so it is placed through the body's object and not by a
    // transform of its own.
    AddBox(Object::Create("Part", sensor), Vectors::one, true);
    for (int step = 1; step <= 3; ++step) {
        const float turn = 10.0f * static_cast<float>(step);
        sensor->transform().SetPositionAndRotation(Vector3(0.3f * static_cast<float>(step), 0.0f, 0.0f),
                                                   Euler(turn, turn, 0.0f));
        world().Step();
        EXPECT_EQ(body->velocity(), Vectors::zero);
        EXPECT_EQ(body->angularVelocity(), Vectors::zero);
    }
    // Back to no rotation, and a step to take that in, so that MoveRotation starts from zero: 1.8
    // degrees in 0.02 seconds makes the 90 a second.
    sensor->transform().SetRotation(kIdentityRotation);
    world().Step();
    body->MoveRotation(Euler(0.0f, 1.8f, 0.0f));  // 90 degrees a second
    world().Step();
    ExpectNear(body->angularVelocity(), Vector3(0.0f, glm::radians(90.0f), 0.0f), 1e-3f);
}

TEST_F(RigidbodyTest, SettingADynamicBodysTransformTeleportsIt) {
    Rigidbody* body = FreeBall();
    world().Step(5);
    const Vector3 velocity = body->velocity();
    // The height is set back to 0 as well, so the y below 0 afterwards comes from a single step
    // with the speed kept from the fall.
    body->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    world().Step();
    EXPECT_NEAR(body->transform().position().x, 10.0f, 1e-6f);
    EXPECT_LT(body->transform().position().y, 0.0f);
    EXPECT_LT(body->velocity().y, velocity.y) << "a teleport keeps the velocity";
}

TEST_F(RigidbodyTest, SameInputsGiveTheSameResults) {
    const auto run = [] {
        // Each run has a world of its own, which ends with the lambda; the poses are copied out as
        // plain vectors before that.
        TestWorld run(TestWorldOptions{kStep, kStep});
        Object* floor = Make("Floor", Vectors::zero);
        // The slope keeps the balls rolling and knocking into each other, so the result depends on
        // the order in which contacts are solved.
        floor->transform().SetRotation(Euler(0.0f, 0.0f, 10.0f));
        AddBox(floor, Vector3(20.0f, 1.0f, 20.0f));
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 5; ++i) {
            // Neighbours start about 1.14 apart, more than the diameter of 1, so no ball begins
            // inside another.
            Object* ball =
                Make("Ball", Vector3(0.3f * static_cast<float>(i), 2.0f + 1.1f * static_cast<float>(i), 0.0f));
            AddSphere(ball, 0.5f);
            bodies.push_back(AddBody(ball));
        }
        run.Step(120);
        std::vector<Vector3> poses;
        for (Rigidbody* body : bodies) poses.push_back(body->transform().position());
        return poses;
    };
    // Compared exactly, without a tolerance, so the smallest difference between the runs shows.
    EXPECT_EQ(run(), run());
}

// A body removed on its own leaves its parts behind as standing colliders; one destroyed with its object takes
// its parts along, solid and trigger, and nothing of it is hit afterwards.
TEST_F(RigidbodyTest, ABodyLeavesAloneOrTogetherWithItsParts) {
    for (const bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "body destroyed");
        Object* cart = Make("Cart", Vector3(0.0f, 3.0f, 0.0f));
        // The body's own object has no collider: the solid wheel and the trigger sensor both
        // belong to it through the hierarchy.
        Rigidbody* body = AddBody(cart);
        body->SetUseGravity(false);
        Object* wheel = Object::Create("Wheel", cart);
        AddSphere(wheel, 0.5f);
        Object* sensor = Object::Create("Sensor", cart);
        sensor->transform().SetLocalPosition(Vector3(3.0f, 0.0f, 0.0f));
        AddSphere(sensor, 0.5f, true);
        world().Step();
        // Makes sure the wheel can be hit beforehand, or the miss expected after destroying the
        // whole object would prove nothing.
        ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)));

        if (wholeObject) {
            Destroy(cart);
        } else {
            Destroy(body);
        }
        world().Step();
        EXPECT_EQ(Physics::Raycast(Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)), !wholeObject);
        // The sensor at x 3 is a trigger, so the ray has to ask for triggers to tell whether it is
        // still there.
        EXPECT_EQ(Physics::Raycast(Vector3(3.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), Mathf::kInfinity,
                                   Physics::kAllLayers, QueryTriggerInteraction::Collide),
                  !wholeObject);
        // After the first round the cart still stands with its parts. It has to go before the
        // second round builds another in the same place, or the leftover wheel would answer that
        // round's rays.
        if (!wholeObject) Destroy(cart);
        world().Step();
    }
}

}  // namespace
}  // namespace engine::testing
