/*
 * Checks the spline component against shapes whose answers are known from geometry: a quarter
 * circle, straight lines, an upright loop and a falling spiral. The fixture holds a test world and
 * puts a spline on a new object from a list of control points; the tests then query it by a
 * fraction of its length from 0 to 1. Samples carry a position and a forward, up and right frame
 * in world space. Changes to points, roll, up mode or closing are made through the component, and
 * the queries that follow must reflect them.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "engine/spline/spline.h"
#include "engine/testing/test_world.h"
#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

using testing::ExpectVectorNear;

// A quarter circle of radius 10 in the ground plane, from +Z round to +X, through evenly spaced points.
std::vector<Vector3> QuarterCircle(int points) {
    std::vector<Vector3> result;
    for (int i = 0; i < points; ++i) {
        // The circle's centre is (10, 0, 0). Seven points give steps of 15 degrees, from (0, 0, 0)
        // to (10, 0, 10). At least two points are needed, since the step divides by points - 1.
        const float angle = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(points - 1);
        result.push_back({10.0f * (1.0f - std::cos(angle)), 0.0f, 10.0f * std::sin(angle)});
    }
    return result;
}

// The world is a fixture member, so it is built before a test body runs and outlives the spline
// references used in that body.
class SplineTest : public ::testing::Test {
protected:
    Spline& MakeSpline(std::vector<Vector3> points) {
        return *Object::Create("spline")->AddComponent<Spline>(std::move(points));
    }
    testing::TestWorld world;
};

TEST_F(SplineTest, AQuarterCircleMeasuresItsArc) {
    Spline& spline = MakeSpline(QuarterCircle(7));
    // A quarter of a circle of radius 10 is 10 * pi / 2 = 5 pi, about 15.71. The 0.1 % tolerance,
    // about 0.016, allows for a curve through seven points that is only close to a true circle.
    EXPECT_NEAR(spline.length(), 5.0 * kPi, 5.0 * kPi * 0.001);
    // Percent measures distance, so the stretch from 0.2 to 0.7 is half the length wherever the
    // control points lie.
    EXPECT_DOUBLE_EQ(spline.CalculateLength(0.2, 0.7), 0.5 * spline.length());
    EXPECT_DOUBLE_EQ(spline.CalculateLength(0.7, 0.2), 0.5 * spline.length()) << "a length is never negative";
}

TEST_F(SplineTest, SamplesAtTheEndsAndMiddleFollowTheCircle) {
    Spline& spline = MakeSpline(QuarterCircle(7));
    struct Case {
        double percent;
        Vector3 position;
        Vector3 forward;
    };
    // The sine and cosine of 45 degrees, about 0.707. The middle of the arc is therefore near
    // (2.93, 0, 7.07), and forward there points equally along X and Z.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {0.0, {0.0f, 0.0f, 0.0f}, Vectors::forward},
        {0.5, {10.0f - 10.0f * h, 0.0f, 10.0f * h}, {h, 0.0f, h}},
        {1.0, {10.0f, 0.0f, 10.0f}, Vectors::right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const SplineSample sample = spline.Evaluate(c.percent);
        EXPECT_DOUBLE_EQ(sample.percent, c.percent);
        ExpectVectorNear(sample.position, c.position, 0.02f);
        ExpectVectorNear(sample.forward, c.forward, 0.01f);
        // A flat curve carries world up all the way round.
        ExpectVectorNear(sample.up, Vectors::up, 1e-4f);
        // The order of the cross product fixes the handedness: up (0, 1, 0) cross forward (0, 0,
        // 1) gives right (1, 0, 0). Swapping the operands would flip right.
        ExpectVectorNear(sample.right, glm::cross(sample.up, sample.forward), 1e-4f);
        ExpectVectorNear(sample.rotation * Vectors::forward, sample.forward, 1e-4f);
    }
}

TEST_F(SplineTest, EqualFractionsAreEqualDistancesApart) {
    // Points bunched at the start of the arc: a table by curve parameter would crowd its samples there.
    std::vector<Vector3> points;
    // Three of the five segments cover only 12 degrees and the last covers 45. Fractions spread
    // evenly over segments would put 0.6 at 12 degrees, where equal distances put it at 54.
    for (float degrees : {0.0f, 4.0f, 8.0f, 12.0f, 45.0f, 90.0f}) {
        const float angle = degrees * kDeg2Rad;
        points.push_back({10.0f * (1.0f - std::cos(angle)), 0.0f, 10.0f * std::sin(angle)});
    }
    Spline& spline = MakeSpline(points);
    // 0.125 is exact in binary, so the sum reaches exactly 1.0 and the end of the curve is tested
    // too.
    for (double percent = 0.0; percent <= 1.0; percent += 0.125) {
        const Vector3 p = spline.EvaluatePosition(percent);
        // Recovers the angle from the offset to the centre at x = 10. At percent 0.25 the point
        // should stand at 22.5 degrees, give or take half a degree.
        EXPECT_NEAR(std::atan2(p.z, 10.0f - p.x) * kRad2Deg, 90.0 * percent, 0.5) << percent;
    }
}

TEST_F(SplineTest, SamplesFollowTheObjectWithoutRebuilding) {
    Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    ASSERT_NEAR(spline.length(), 10.0, 1e-4);
    // A yaw of 90 degrees turns +Z into +X, so the local end (0, 0, 10) becomes (10, 0, 0) and,
    // with the offset (5, 1, 0), lands on (15, 1, 0).
    spline.transform().SetPositionAndRotation({5, 1, 0}, Euler(0, 90, 0));
    const SplineSample end = spline.Evaluate(1.0);
    ExpectVectorNear(end.position, {15, 1, 0}, 1e-4f);
    ExpectVectorNear(end.forward, Vectors::right, 1e-5f);
    ExpectVectorNear(spline.GetPointPosition(1), {15, 1, 0}, 1e-4f);
    ExpectVectorNear(spline.GetPointPosition(1, Space::Self), {0, 0, 10});

    spline.SetPointPosition(1, {25, 1, 0});  // world space: 20 units along the turned spline
    // Taking off the object's position leaves (20, 0, 0), and undoing the yaw gives the stored
    // local point (0, 0, 20).
    ExpectVectorNear(spline.GetPointPosition(1, Space::Self), {0, 0, 20}, 1e-4f);
    EXPECT_NEAR(spline.length(), 20.0, 1e-4) << "a changed point rebuilds the table on the next query";
}

TEST_F(SplineTest, TransportedFramesGoRoundALoopWithoutTwisting) {
    // A loop in the upright YZ plane: forward turns through vertical and over the top.
    Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 5, 15}, {0, 10, 10}, {0, 5, 5}});
    // The whole loop lies in the plane x = 0, so right must stay +X throughout. Frames built
    // afresh from world up would flip right to -X on the stretch over the top, where forward
    // points to -Z.
    for (int i = 0; i <= 40; ++i) {
        const SplineSample sample = spline.Evaluate(i / 40.0);
        ExpectVectorNear(sample.right, Vectors::right, 1e-3f);
        EXPECT_NEAR(glm::dot(sample.up, sample.forward), 0.0f, 1e-4f) << i;
    }
}

TEST_F(SplineTest, WorldFramesKeepTheirFloorDownRoundASpiral) {
    std::vector<Vector3> spiral;
    for (int i = 0; i <= 16; ++i) {
        // Steps of half a radian reach 8 radians, more than one full turn, while the path drops
        // 12.8 units.
        const float angle = 0.5f * static_cast<float>(i);
        spiral.push_back({5.0f * std::cos(angle), -0.8f * static_cast<float>(i), 5.0f * std::sin(angle)});
    }
    Spline& spline = MakeSpline(spiral);
    spline.SetUpMode(SplineUpMode::World);
    for (int i = 0; i <= 40; ++i) {
        const SplineSample sample = spline.Evaluate(i / 40.0);
        EXPECT_NEAR(glm::dot(sample.up, sample.forward), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(sample.right.y, 0.0f, 1e-4f) << "no lean about forward, sample " << i;
        // Each step drops 0.8 over a horizontal arc of 2.5, a slope of about 18 degrees. Up then
        // tilts by the same angle, and its y is about 0.95.
        EXPECT_GT(sample.up.y, 0.9f) << i;
    }
}

TEST_F(SplineTest, AVerticalPathStillGetsAFrame) {
    Spline& spline = MakeSpline({{0, 0, 0}, {0, 10, 0}});
    // Forward is parallel to world up here, so their cross product is zero and gives no right
    // vector. The expected frame is the one reached by pitching an upright frame backwards, which
    // keeps right at +X.
    const SplineSample sample = spline.Evaluate(0.5);
    ExpectVectorNear(sample.forward, Vectors::up, 1e-5f);
    ExpectVectorNear(sample.right, Vectors::right, 1e-5f);
    ExpectVectorNear(sample.up, Vectors::back, 1e-5f);
}

TEST_F(SplineTest, PointRollTurnsUpAboutForwardAndBlendsBetweenPoints) {
    Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    // Roll is in degrees and set on the last point alone; the first keeps none, so halfway along
    // the blend should be 45.
    spline.SetPointRoll(1, 90.0f);
    ExpectVectorNear(spline.Evaluate(0.0).up, Vectors::up, 1e-5f);
    ExpectVectorNear(spline.Evaluate(1.0).up, AngleAxis(90.0f, Vectors::forward) * Vectors::up, 1e-5f);
    ExpectVectorNear(spline.Evaluate(0.5).up, AngleAxis(45.0f, Vectors::forward) * Vectors::up, 0.01f);
}

TEST_F(SplineTest, AClosedSplineMeetsItselfWithMatchingFrames) {
    Spline& spline = MakeSpline({{0, 0, 0}, {10, 2, 0}, {10, 0, 10}, {0, 3, 10}});
    // Closing adds a stretch from the last point back to the first, which makes percent 1 the same
    // place as percent 0. The points do not lie in one plane, so a frame simply carried round
    // could come back turned about forward; comparing up catches that.
    spline.SetClosed(true);
    const SplineSample start = spline.Evaluate(0.0), end = spline.Evaluate(1.0);
    ExpectVectorNear(end.position, start.position, 1e-4f);
    ExpectVectorNear(end.forward, start.forward, 1e-3f);
    ExpectVectorNear(end.up, start.up, 1e-3f);
}

TEST_F(SplineTest, ProjectionFindsTheNearestPointOnTheCurve) {
    Spline& spline = MakeSpline(QuarterCircle(7));
    // Outside the circle at 30 degrees: the nearest curve point is on the same radius.
    const float angle = kPi / 6.0f;
    const Vector3 centre{10, 0, 0};
    const Vector3 onCurve = centre + 10.0f * Vector3(-std::cos(angle), 0, std::sin(angle));
    // Three units further out along the radius and two above the plane. Both offsets are at right
    // angles to the curve, so neither moves the nearest point away from 30 degrees, a third of the
    // 90 degree arc.
    const Vector3 outside = centre + Vector3(-13.0f * std::cos(angle), 2.0f, 13.0f * std::sin(angle));
    const SplineSample nearest = spline.Project(outside);
    ExpectVectorNear(nearest.position, onCurve, 0.02f);
    EXPECT_NEAR(nearest.percent, 1.0 / 3.0, 0.002);

    EXPECT_DOUBLE_EQ(spline.Project({-5, 0, -5}).percent, 0.0) << "beyond the start";
    EXPECT_DOUBLE_EQ(spline.Project({20, 0, 20}).percent, 1.0) << "beyond the end";
}

TEST_F(SplineTest, TravelMovesByDistanceAndStopsAtTheEnds) {
    Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 20}});
    // Travel takes and returns fractions but moves by distance: 5 of 20 units is 0.25. A negative
    // distance going forward equals the same distance going backward.
    EXPECT_NEAR(spline.Travel(0.25, 5.0), 0.5, 1e-6);
    EXPECT_NEAR(spline.Travel(0.5, 5.0, Spline::Direction::Backward), 0.25, 1e-6);
    EXPECT_NEAR(spline.Travel(0.5, -5.0), 0.25, 1e-6);
    EXPECT_DOUBLE_EQ(spline.Travel(0.9, 100.0), 1.0);
    EXPECT_DOUBLE_EQ(spline.Travel(0.1, 100.0, Spline::Direction::Backward), 0.0);
}

TEST_F(SplineTest, DegeneratePointSetsGiveFiniteSamples) {
    // No points, a single point, two coincident points, and a line with a repeated point in its
    // middle, which makes one segment of zero length.
    const std::vector<std::vector<Vector3>> cases = {
        {}, {{1, 2, 3}}, {{1, 2, 3}, {1, 2, 3}}, {{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}}};
    for (const auto& points : cases) {
        SCOPED_TRACE(points.size());
        Spline& spline = MakeSpline(points);
        // A NaN fraction fails every ordered comparison, so an ordinary clamp may let it through;
        // the sample must still be finite.
        for (double percent : {0.0, 0.5, 1.0, std::nan("")}) {
            const SplineSample sample = spline.Evaluate(percent);
            for (Vector3 v : {sample.position, sample.forward, sample.up, sample.right}) {
                EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
            }
            EXPECT_NEAR(glm::length(sample.forward), 1.0f, 1e-5f);
        }
        // The first three sets have no length, so travel leaves the fraction at 0.5. The last is
        // 10 units long, so 3 units add 0.3.
        EXPECT_NEAR(spline.Travel(0.5, 3.0), points.size() < 3 ? 0.5 : 0.8, 1e-5);
    }
}

}  // namespace
}  // namespace engine
