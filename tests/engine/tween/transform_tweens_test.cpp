/*
 * Runs the transform shortcuts on one object in a test world and checks the transform after a
 * fixed number of frames. Each test starts tweens, steps the world, then compares what the
 * transform reads back with a value worked out from the elapsed share of the duration.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

constexpr double kFrame = 0.125;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TransformTweensTest : public ::testing::Test {
protected:
    // Members are initialised in this order, so the world exists before the object is created and
    // its transform is bound.
    testing::TestWorld world{{.frameSeconds = kFrame}};
    Object* object = Object::Create("tweened");
    Transform& transform = object->transform();
};

TEST_F(TransformTweensTest, RotationBeyond360PassesThroughEveryTurn) {
    DOLocalRotate(transform, Vector3(0.0f, 720.0f, 0.0f), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world.Step(1);  // 90
    EXPECT_NEAR(transform.localEulerAngles().y, 90.0f, 1e-2f);
    world.Step(2);  // 270
    EXPECT_NEAR(transform.localEulerAngles().y, 270.0f, 1e-2f);
    world.Step(2);  // 450, read back as 90
    EXPECT_NEAR(transform.localEulerAngles().y, 90.0f, 1e-2f);
    world.Step(3);
    ExpectNear(transform.localEulerAngles(), Vector3(0.0f));
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWay) {
    transform.SetEulerAngles(Vector3(0.0f, 10.0f, 0.0f));
    // From 10 to 350 the short way is -20 degrees, so half the time gives 0; the long way would
    // give 180.
    DORotate(transform, Vector3(0.0f, 350.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    world.Step(4);
    EXPECT_NEAR(transform.eulerAngles().y, 0.0f, 1e-2f) << "through 0, not through 180";
    world.Step(4);
    EXPECT_NEAR(transform.eulerAngles().y, 350.0f, 1e-2f);
}

TEST_F(TransformTweensTest, ScaleMoveAndAxisMove) {
    transform.SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    DOScale(transform, 3.0f, 1.0f).SetEase(Ease::Linear);
    DOLocalMoveY(transform, 6.0f, 1.0f).SetEase(Ease::Linear);
    world.Step(4);
    ExpectNear(transform.localScale(), Vector3(2.0f));
    ExpectNear(transform.localPosition(), Vector3(1.0f, 4.0f, 3.0f));
    // The Y move has 0.5 s left, so both tweens end in the same frame; y reads 0 only if this
    // later tween writes last.
    DOMove(transform, Vector3(0.0f), 0.5f);
    world.Step(4);
    ExpectNear(transform.position(), Vector3(0.0f));
}

TEST_F(TransformTweensTest, PunchSwingsAndSettlesBackOnTheStartScale) {
    transform.SetLocalScale(Vector3(2.0f));
    // The expected 0.875 is the punch of 1 times the 1 - 0.125 of the duration still left.
    DOPunchScale(transform, Vector3(1.0f), 1.0f, 4);
    world.Step(1);  // an eighth of the way: the first swing's top
    EXPECT_NEAR(transform.localScale().x, 2.0f + 0.875f, 1e-3f);
    world.Step(7);
    ExpectNear(transform.localScale(), Vector3(2.0f));
}

TEST_F(TransformTweensTest, TheObjectIsTheTargetAndItsDestructionEndsTheTween) {
    // No target is set here, so the shortcut itself must register the object.
    Tween tween = DOScale(transform, 5.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(object));
    world.Step();
    Destroy(object);
    world.Step(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 0);
}

}  // namespace
}  // namespace engine
