/*
 * Checks the vector and quaternion helpers: angles, interpolation, stepping, projection and length
 * limits. Rotations are compared by the angle between them, so either sign of a quaternion will
 * do. Many rows cover input with no direction or no distance, where a plain formula would divide
 * by zero. Obtuse is checked against Angle over a large set of pairs, since the two must agree
 * exactly.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/vector_math.h"
#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

using testing::ExpectSameRotation;
using testing::ExpectVectorNear;

TEST(VectorAngle, UnsignedInDegreesAndZeroForZeroVectors) {
    EXPECT_NEAR(Angle(Vectors::forward, Vectors::right * 3.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Vectors::forward, Vectors::back), 180.0f, 1e-4f);
    // The cosine of so small an angle rounds to 1 in a float, so an arc cosine of the dot product
    // would give 0 here.
    EXPECT_NEAR(Angle(Vectors::forward, AngleAxis(0.001f, Vectors::up) * Vectors::forward), 0.001f, 1e-5f);
    EXPECT_EQ(Angle(Vectors::zero, Vectors::right), 0.0f);
    EXPECT_EQ(Angle(Vectors::zero, Vectors::zero), 0.0f);
}

// Obtuse stands in for Angle > 90 where only the side matters; it must agree to the bit, most of all around the
// square, where the arc tangent rounds a cosine of a hair below zero to exactly 90.
TEST(VectorAngle, ObtuseAgreesWithAnAngleAboveNinety) {
    // The extreme lengths matter because squaring 1e20 overflows a float and squaring 1e-20 nearly
    // vanishes.
    std::vector<Vector3> directions = {Vectors::zero, Vectors::up, Vectors::down, Vectors::right * 1e-20f,
                                       Vectors::forward * 1e20f};
    // The two vectors built from each tilt are almost square to each other: their dot product is
    // close to the sum of their tilts, so the signs put pairs on either side of 90 degrees.
    for (float tilt : {0.0f, 1e-9f, -1e-9f, 1e-7f, -1e-7f, 1e-5f, -1e-5f, 3e-4f, -3e-4f, 1e-3f, -1e-3f, 0.3f, -0.3f}) {
        directions.push_back(glm::normalize(Vector3(1.0f, tilt, 0.25f)));
        directions.push_back(Vector3(tilt, 1.0f, 0.0f) * 7.0f);
    }
    for (int step = 0; step <= 360; ++step) {
        // Runs from 89 to 91 degrees in steps of 1/180 of a degree, with step 180 at 90.
        const float degrees = 89.0f + static_cast<float>(step) * (2.0f / 360.0f);
        directions.push_back(AngleAxis(degrees, Vectors::forward) * Vectors::right);
    }
    for (const Vector3& a : directions) {
        // Every ordered pair is tried, so both argument orders and each vector with itself are
        // covered.
        for (const Vector3& b : directions) {
            EXPECT_EQ(Obtuse(a, b), Angle(a, b) > 90.0f)
                << a.x << " " << a.y << " " << a.z << " / " << b.x << " " << b.y << " " << b.z;
        }
    }
    EXPECT_TRUE(Obtuse(Vectors::up, Vectors::down));
    EXPECT_FALSE(Obtuse(Vectors::up, Vectors::right));
}

TEST(VectorAngle, SignedAngleTurnsTheWayAngleAxisDoes) {
    EXPECT_NEAR(SignedAngle(Vectors::forward, Vectors::right, Vectors::up), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vectors::forward, Vectors::left, Vectors::up), -90.0f, 1e-4f);
    // Turns by a known signed angle and reads it back, which ties the sign of SignedAngle to that
    // of AngleAxis about the same axis.
    const Vector3 turned = AngleAxis(-40.0f, Vectors::up) * Vectors::forward;
    EXPECT_NEAR(SignedAngle(Vectors::forward, turned, Vectors::up), -40.0f, 1e-3f);
}

TEST(Slerp, TakesTheShorterPath) {
    const Quaternion nearlyFullTurn = AngleAxis(350.0f, Vectors::up);
    // A turn of 350 degrees is the same as one of -10, so halfway is -5, not 175.
    ExpectSameRotation(Slerp(kIdentityRotation, nearlyFullTurn, 0.5f), AngleAxis(-5.0f, Vectors::up));
    // The negated quaternion is the same 40 degree turn with the opposite sign. Blending without
    // flipping it would go the long way round.
    ExpectSameRotation(Slerp(kIdentityRotation, -AngleAxis(40.0f, Vectors::up), 0.5f), AngleAxis(20.0f, Vectors::up));
    ExpectSameRotation(Slerp(kIdentityRotation, nearlyFullTurn, 3.0f), nearlyFullTurn);
}

TEST(QuaternionLerp, NormalisedAlongTheShorterPathWithTClamped) {
    const Quaternion nearlyFullTurn = AngleAxis(350.0f, Vectors::up);
    // Blending components and normalising matches an even turn at the midpoint by symmetry; at
    // other values of t the angle would differ slightly from Slerp's.
    ExpectSameRotation(Lerp(kIdentityRotation, AngleAxis(90.0f, Vectors::up), 0.5f), AngleAxis(45.0f, Vectors::up));
    ExpectSameRotation(Lerp(kIdentityRotation, nearlyFullTurn, 0.5f), AngleAxis(-5.0f, Vectors::up));
    ExpectSameRotation(Lerp(kIdentityRotation, nearlyFullTurn, 3.0f), nearlyFullTurn);
    // A t of -1 is clamped to 0 and gives the start, here the first argument.
    ExpectSameRotation(Lerp(nearlyFullTurn, kIdentityRotation, -1.0f), nearlyFullTurn);
}

TEST(RotateTowards, StepsByAtMostTheGivenAngle) {
    const Quaternion target = AngleAxis(90.0f, Vectors::up);
    ExpectSameRotation(RotateTowards(kIdentityRotation, target, 30.0f), AngleAxis(30.0f, Vectors::up));
    // A step larger than the 90 degrees left stops at the target instead of passing it.
    ExpectSameRotation(RotateTowards(kIdentityRotation, target, 200.0f), target);
    // No angle is left here, so a fraction found as step over angle would divide by zero.
    ExpectSameRotation(RotateTowards(target, target, 5.0f), target);
}

TEST(VectorHelpers, MoveTowardsLerpAndDistance) {
    ExpectVectorNear(MoveTowards(Vectors::zero, Vector3{0, 0, 10}, 3.0f), Vector3{0, 0, 3});
    ExpectVectorNear(MoveTowards(Vectors::zero, Vector3{0, 0, 10}, 30.0f), Vector3{0, 0, 10});
    // Start and target are the same, so there is no direction to move in and the point must stay
    // put.
    ExpectVectorNear(MoveTowards(Vectors::one, Vectors::one, 1.0f), Vectors::one);
    ExpectVectorNear(Lerp(Vectors::zero, Vector3{2, 4, 6}, 0.5f), Vector3{1, 2, 3});
    ExpectVectorNear(Lerp(Vectors::zero, Vector3{2, 4, 6}, 2.0f), Vector3{2, 4, 6});
    EXPECT_FLOAT_EQ(Distance(Vector3{1, 1, 1}, Vector3{4, 5, 1}), 5.0f);
}

TEST(VectorHelpers, ProjectOnPlaneIgnoresNormalLength) {
    ExpectVectorNear(ProjectOnPlane(Vector3{1, 2, 3}, Vectors::up), Vector3{1, 0, 3});
    // The dot product is -10 and the normal's squared length 25, so -0.4 times the normal, a y of
    // 2, is taken away. Leaving out the division would remove far too much.
    ExpectVectorNear(ProjectOnPlane(Vector3{1, 2, 3}, Vector3{0, -5, 0}), Vector3{1, 0, 3});
    // A zero normal defines no plane, and the vector comes back unchanged.
    ExpectVectorNear(ProjectOnPlane(Vector3{1, 2, 3}, Vectors::zero), Vector3{1, 2, 3});
}

TEST(VectorHelpers, ClampMagnitudeAndSafeNormalized) {
    // The length is 5, so every component is scaled by 2.5 / 5 = 0.5 and the direction is kept.
    ExpectVectorNear(ClampMagnitude(Vector3{3, 4, 0}, 2.5f), Vector3{1.5f, 2, 0});
    ExpectVectorNear(ClampMagnitude(Vector3{3, 4, 0}, 10.0f), Vector3{3, 4, 0});
    ExpectVectorNear(Normalized(Vector3{0, 3, 4}), Vector3{0, 0.6f, 0.8f});
    ExpectVectorNear(Normalized(Vectors::zero), Vectors::zero);
    // A length of 1e-6 already counts as zero, so callers get a zero vector, not a unit one, for
    // tiny input.
    ExpectVectorNear(Normalized(Vector3{1e-6f, 0, 0}), Vectors::zero);
}

}  // namespace
}  // namespace engine
