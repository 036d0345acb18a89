#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/math/mathf.h"
#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

using testing::ExpectSameRotation;
using testing::ExpectVectorNear;

struct EulerCase {
    Vector3 given;
    Vector3 readBack;
};

// Each row: angles given, and the angles EulerAngles must read back for the same rotation.
const EulerCase kEulerCases[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{30, 45, 60}, {30, 45, 60}},
    {{-30, -45, -60}, {330, 315, 300}},
    {{10, 370, 720}, {10, 10, 0}},
    {{0, 359.5f, 0}, {0, 359.5f, 0}},
    {{80, 200, 300}, {80, 200, 300}},
    {{89.5f, 30, 40}, {89.5f, 30, 40}},
    {{-89.5f, 30, 40}, {270.5f, 30, 40}},
    // Pitch past vertical reads back as the equivalent pitch below it, turned half round.
    {{120, 10, 10}, {60, 190, 190}},
    {{180, 0, 0}, {0, 180, 180}},
    // Gimbal lock: looking straight down only yaw minus roll is defined, looking straight up yaw plus roll.
    {{90, 30, 0}, {90, 30, 0}},
    {{90, 30, 20}, {90, 10, 0}},
    {{-90, 30, 20}, {270, 50, 0}},
};

TEST(EulerAngles, ReadsBackTheSameRotationInZeroTo360) {
    for (const EulerCase& row : kEulerCases) {
        SCOPED_TRACE(::testing::Message() << "Euler(" << row.given.x << ", " << row.given.y << ", " << row.given.z
                                          << ")");
        const Quaternion rotation = Euler(row.given);
        const Vector3 angles = EulerAngles(rotation);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            EXPECT_NEAR(Mathf::DeltaAngle(angles[axis], row.readBack[axis]), 0.0f, 0.01f) << "axis " << axis;
        }
        ExpectSameRotation(Euler(angles), rotation);
        EXPECT_EQ(EulerRoll(rotation), angles.z);
        EXPECT_EQ(EulerPitchYaw(rotation), Vector3(angles.x, angles.y, 0.0f));
    }
}

TEST(EulerAngles, NearVerticalPitchKeepsTheRotation) {
    for (float pitch : {89.9f, 89.99f, 90.01f, 90.1f, -89.99f}) {
        SCOPED_TRACE(pitch);
        const Quaternion rotation = Euler(pitch, 123.0f, 77.0f);
        ExpectSameRotation(Euler(EulerAngles(rotation)), rotation, 0.05f);
    }
}

TEST(Euler, AxesFollowYUpZForwardXRight) {
    ExpectVectorNear(Euler(0, 90, 0) * Vectors::forward, Vectors::right);
    ExpectVectorNear(Euler(90, 0, 0) * Vectors::forward, Vectors::down);
    ExpectVectorNear(Euler(0, 0, 90) * Vectors::right, Vectors::up);
}

TEST(Euler, AppliesRollThenPitchThenYaw) {
    // Roll first takes right to up, pitch then takes up to forward; pitch first would leave right alone.
    ExpectVectorNear(Euler(90, 0, 90) * Vectors::right, Vectors::forward);
    const Quaternion rollThenPitch = AngleAxis(90, Vectors::right) * AngleAxis(90, Vectors::forward);
    const Quaternion pitchThenRoll = AngleAxis(90, Vectors::forward) * AngleAxis(90, Vectors::right);
    ExpectSameRotation(Euler(90, 0, 90), rollThenPitch);
    EXPECT_GT(Angle(Euler(90, 0, 90), pitchThenRoll), 1.0f);
    ExpectSameRotation(Euler(30, 40, 50), AngleAxis(40, Vectors::up) * AngleAxis(30, Vectors::right) *
                                              AngleAxis(50, Vectors::forward));
}

// Multiplied out, the three turns must give what their general product gives, to the bit (a zero may differ in
// sign only, which == ignores): the rotations of every pose in a race go through here.
TEST(Euler, EqualsTheProductOfItsThreeTurnsExactly) {
    const Vector3 rows[] = {{0, 0, 0},     {30, 45, 60},   {-30, -45, -60}, {0, 90, 0},   {90, 0, 0},
                            {0, 0, 180},   {180, 180, 0},  {-0.0f, 0, 15},  {359.9f, 720, -1e-6f},
                            {12.5f, 0, 0}, {0, 200, 0},    {89.99f, 0, -91}, {1e-30f, 3e4f, 7}};
    for (const Vector3& row : rows) {
        SCOPED_TRACE(::testing::Message() << "Euler(" << row.x << ", " << row.y << ", " << row.z << ")");
        const Quaternion expected = glm::angleAxis(row.y * kDeg2Rad, Vectors::up) *
                                    glm::angleAxis(row.x * kDeg2Rad, Vectors::right) *
                                    glm::angleAxis(row.z * kDeg2Rad, Vectors::forward);
        const Quaternion actual = Euler(row);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(actual[i], expected[i]) << "component " << i;
    }
}

struct LookCase {
    Vector3 forward;
    Quaternion expected;
};

TEST(LookRotation, FacesEachAxisWithoutFlipping) {
    // Straight up and down are pitches of the identity: right stays +X.
    const LookCase cases[] = {
        {Vectors::forward, kIdentityRotation}, {Vectors::right, Euler(0, 90, 0)}, {Vectors::back, Euler(0, 180, 0)},
        {Vectors::left, Euler(0, 270, 0)},     {Vectors::up, Euler(-90, 0, 0)},   {Vectors::down, Euler(90, 0, 0)},
        {Vectors::right * 5.0f, Euler(0, 90, 0)},
    };
    for (const LookCase& row : cases) {
        SCOPED_TRACE(::testing::Message() << row.forward.x << ", " << row.forward.y << ", " << row.forward.z);
        const Quaternion rotation = LookRotation(row.forward);
        ExpectSameRotation(rotation, row.expected);
        ExpectVectorNear(rotation * Vectors::forward, glm::normalize(row.forward));
    }
}

TEST(LookRotation, ZeroForwardIsIdentity) { ExpectSameRotation(LookRotation(Vectors::zero), kIdentityRotation); }

TEST(LookRotation, LeansUpTowardsTheGivenUp) {
    const Quaternion rotation = LookRotation(Vectors::forward, Vector3{1, 1, 0});
    ExpectVectorNear(rotation * Vectors::forward, Vectors::forward);
    ExpectVectorNear(rotation * Vectors::up, glm::normalize(Vector3{1, 1, 0}));
}

TEST(FromToRotation, TurnsOneDirectionOntoAnother) {
    ExpectVectorNear(FromToRotation(Vectors::forward, Vector3{0, 3, 0}) * Vectors::forward, Vectors::up);
    ExpectVectorNear(FromToRotation(Vectors::forward, Vectors::back) * Vectors::forward, Vectors::back);
    ExpectSameRotation(FromToRotation(Vectors::zero, Vectors::up), kIdentityRotation);
}

}  // namespace
}  // namespace engine
