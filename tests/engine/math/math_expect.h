#pragma once
// Comparisons for the math tests: vectors component by component, rotations by the angle between them (so q and
// -q, which are the same rotation, compare equal).

#include <gtest/gtest.h>

#include "engine/math/math.h"

namespace engine::testing {

inline void ExpectVectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectSameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 0.01f) {
    EXPECT_LT(Angle(actual, expected), toleranceDegrees);
}

}  // namespace engine::testing
