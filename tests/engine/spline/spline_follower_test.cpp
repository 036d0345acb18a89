/*
 * Drives a follower along a straight spline and checks its percent, pose and end events. Time
 * moves only through world.Step, with fixed frames of a tenth of a second, so distances can be
 * worked out exactly. A follower advances by itself on each step while following, and can also be
 * moved by a distance or put at a percent. The sample it reads from the spline is kept apart from
 * the pose given to its transform, which adds the offset, the travel direction and the apply
 * flags.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/spline/spline_follower.h"
#include "engine/testing/test_world.h"
#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

using testing::ExpectVectorNear;

// A straight 20-unit spline along +Z, and a follower bound to it that counts its end events.
class SplineFollowerTest : public ::testing::Test {
protected:
    SplineFollowerTest() {
        const std::vector<Vector3> straight{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
        spline = Object::Create("spline")->AddComponent<Spline>(straight);
        follower = Object::Create("follower")->AddComponent<SplineFollower>();
        follower->SetSpline(spline);
        // At 0.1 seconds a frame this is one unit a step, or 0.05 of the 20-unit spline.
        follower->followSpeed = 10.0f;
        // The handlers capture the fixture to count into it; the percent they are passed is not
        // used.
        follower->onEndReached.Add([this](double) { ++ends; });
        follower->onBeginningReached.Add([this](double) { ++beginnings; });
    }

    testing::TestWorld world{{.frameSeconds = 0.1}};
    Spline* spline = nullptr;
    SplineFollower* follower = nullptr;
    int ends = 0;
    int beginnings = 0;
};

TEST_F(SplineFollowerTest, RunsForwardAtItsSpeedAndStopsAtTheEndOnce) {
    world.Step(5);
    EXPECT_NEAR(follower->GetPercent(), 0.25, 1e-4);
    ExpectVectorNear(follower->transform().position(), {0, 0, 5}, 1e-3f);
    ExpectVectorNear(follower->transform().forward(), Vectors::forward, 1e-5f);
    EXPECT_EQ(ends, 0);

    // Thirty more units would reach 35, well past the end at 20, and the many steps spent there
    // must not raise the event again.
    world.Step(30);
    EXPECT_DOUBLE_EQ(follower->GetPercent(), 1.0) << "it clamps rather than wraps";
    ExpectVectorNear(follower->transform().position(), {0, 0, 20}, 1e-3f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(beginnings, 0);
}

TEST_F(SplineFollowerTest, RunsBackwardFacingItsTravel) {
    follower->direction = Spline::Direction::Backward;
    follower->SetPercent(1.0);
    world.Step(10);
    // Ten steps back from 20 leave it at 10, half the length.
    EXPECT_NEAR(follower->GetPercent(), 0.5, 1e-4);
    ExpectVectorNear(follower->transform().forward(), Vectors::back, 1e-5f);
    ExpectVectorNear(follower->transform().up(), Vectors::up, 1e-5f);
    // The sample itself faces along the spline, its axes with it.
    ExpectVectorNear(follower->result().forward, Vectors::forward, 1e-5f);
    ExpectVectorNear(follower->result().up, Vectors::up, 1e-5f);
    ExpectVectorNear(follower->result().right, Vectors::right, 1e-5f);

    world.Step(30);
    EXPECT_DOUBLE_EQ(follower->GetPercent(), 0.0);
    EXPECT_EQ(beginnings, 1);
    EXPECT_EQ(ends, 0);
}

TEST_F(SplineFollowerTest, ArrivingAgainAfterLeavingRaisesTheEventAgain) {
    follower->SetPercent(0.9);
    // From 18 units three steps would reach 21, so it arrives once.
    world.Step(3);
    EXPECT_EQ(ends, 1);
    follower->Move(-5.0);
    // The move back left it at 15; ten units on would be 25, so it clamps at the end and arrives a
    // second time.
    follower->Move(10.0);
    EXPECT_EQ(ends, 2);
    follower->SetPercent(1.0);
    EXPECT_EQ(ends, 2) << "being put at the end is not arriving there";
}

TEST_F(SplineFollowerTest, StoppedFollowingHoldsStillAndMoveStillWorks) {
    follower->follow = false;
    world.Step(5);
    EXPECT_DOUBLE_EQ(follower->GetPercent(), 0.0);
    follower->Move(4.0);
    // Move takes a distance, not a percent: 4 of 20 units is 0.2.
    EXPECT_NEAR(follower->GetPercent(), 0.2, 1e-4);
    ExpectVectorNear(follower->transform().position(), {0, 0, 4}, 1e-3f);
}

TEST_F(SplineFollowerTest, OffsetAndApplyFlagsShapeThePose) {
    follower->motionOffset = {1, 2, 0};
    follower->direction = Spline::Direction::Backward;
    follower->SetPercent(0.5);
    // Facing -Z, the follower's right is -X.
    ExpectVectorNear(follower->transform().position(), {-1, 2, 10}, 1e-3f);

    // Each flag leaves its half of the pose where it was.
    struct Flags {
        bool position, rotation;
        Vector3 placedAt, facing;
    };
    // The second row shows that the offset follows the direction of travel, not the transform's
    // own rotation: the transform still faces +X, yet the offset's 1 to the right lands at x = -1.
    const Flags rows[] = {{false, false, {7, 7, 7}, Vectors::right},
                          {true, false, {-1, 2, 0}, Vectors::right},
                          {false, true, {7, 7, 7}, Vectors::back}};
    for (const Flags& row : rows) {
        SCOPED_TRACE(::testing::Message() << "position " << row.position << ", rotation " << row.rotation);
        follower->applyPosition = row.position;
        follower->applyRotation = row.rotation;
        // Each row starts from a pose the spline would never give, so a half that was left alone
        // can be told from one that was written.
        follower->transform().SetPositionAndRotation({7, 7, 7}, Euler(0, 90, 0));
        follower->SetPercent(0.0);
        ExpectVectorNear(follower->transform().position(), row.placedAt, 1e-3f);
        ExpectVectorNear(follower->transform().forward(), row.facing, 1e-5f);
        // The sample stays on the spline itself, whatever the offset and flags do to the
        // transform.
        ExpectVectorNear(follower->result().position, {0, 0, 0}, 1e-4f);
    }
}

TEST_F(SplineFollowerTest, ADisabledSplineStillPlacesItsFollower) {
    spline->SetEnabled(false);
    // The points change while the spline is disabled and no frame runs before the query, so the
    // new 40-unit length must already count: half of it is 20.
    spline->SetPoints({{0, 0, 0}, {0, 0, 40}});
    follower->SetPercent(0.5);
    ExpectVectorNear(follower->transform().position(), {0, 0, 20}, 1e-3f);
    ExpectVectorNear(follower->result().forward, Vectors::forward, 1e-5f);
}

TEST_F(SplineFollowerTest, ADestroyedSplineLeavesTheFollowerWhereItWas) {
    Destroy(&spline->object());
    world.Step();  // the spline goes at the end of this frame
    EXPECT_FALSE(follower->spline());
    const double held = follower->GetPercent();
    const Vector3 position = follower->transform().position();
    // The follower is still set to follow here, so these steps show that it copes with having no
    // spline.
    world.Step(3);
    EXPECT_DOUBLE_EQ(follower->GetPercent(), held);
    ExpectVectorNear(follower->transform().position(), position);
}

}  // namespace
}  // namespace engine
