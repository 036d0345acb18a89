/*
 * Checks boxes, rays and planes on small cases whose answers can be worked out by hand. Vector
 * results are compared with a tolerance helper. The ray cases matter to the plane cases, because a
 * hit distance is measured along the normalised direction.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "tests/engine/math/math_expect.h"

namespace engine {
namespace {

using testing::ExpectVectorNear;

TEST(Bounds, CenterExtentsAndCorners) {
    // The second argument is the full size, so the extents are half of it: (2, 4, 6) gives (1, 2,
    // 3).
    const Bounds box(Vector3{1, 2, 3}, Vector3{2, 4, 6});
    ExpectVectorNear(box.extents, Vector3{1, 2, 3});
    ExpectVectorNear(box.min(), Vector3{0, 0, 0});
    ExpectVectorNear(box.max(), Vector3{2, 4, 6});
    EXPECT_EQ(Bounds::FromMinMax(box.min(), box.max()), box);
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
    // The box starts as a single point at the origin. The added box spans (-1, -1, 3) to (1, 1,
    // 5), and the origin keeps the minimum z at 0.
    Bounds box(Vectors::zero, Vectors::zero);
    box.Encapsulate(Vector3{2, -1, 0});
    box.Encapsulate(Bounds(Vector3{0, 0, 4}, Vector3{2, 2, 2}));
    ExpectVectorNear(box.min(), Vector3{-1, -1, 0});
    ExpectVectorNear(box.max(), Vector3{2, 1, 5});
}

TEST(Bounds, ContainsAndIntersectsCountTheFaces) {
    const Bounds box = Bounds::FromMinMax(Vectors::zero, Vectors::one);
    EXPECT_TRUE(box.Contains(Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(box.Contains(Vector3{1, 0.5f, 0}));
    EXPECT_FALSE(box.Contains(Vector3{1.01f, 0.5f, 0.5f}));
    // These boxes share just the corner (1, 1, 1).
    EXPECT_TRUE(box.Intersects(Bounds::FromMinMax(Vector3{1, 1, 1}, Vector3{2, 2, 2})));
    // This tall box passes right through, with no corner of either box inside the other, so
    // testing corners alone would miss it.
    EXPECT_TRUE(box.Intersects(Bounds::FromMinMax(Vector3{0.2f, -5, 0.2f}, Vector3{0.4f, 5, 0.4f})));
    EXPECT_FALSE(box.Intersects(Bounds::FromMinMax(Vector3{0, 1.1f, 0}, Vector3{1, 2, 1})));
}

TEST(Bounds, ClosestPointClampsOntoTheBox) {
    const Bounds box = Bounds::FromMinMax(Vectors::zero, Vectors::one);
    ExpectVectorNear(box.ClosestPoint(Vector3{3, 0.5f, -2}), Vector3{1, 0.5f, 0});
    ExpectVectorNear(box.ClosestPoint(Vector3{0.3f, 0.4f, 0.5f}), Vector3{0.3f, 0.4f, 0.5f});
}

TEST(Ray, NormalisesItsDirection) {
    const Ray ray(Vector3{1, 0, 0}, Vector3{0, 0, 5});
    ExpectVectorNear(ray.direction, Vectors::forward);
    // Distance 2 lands at z = 2. With the direction left at length 5 it would be 10.
    ExpectVectorNear(ray.GetPoint(2.0f), Vector3{1, 0, 2});
}

TEST(Plane, SignedDistanceAndClosestPoint) {
    // The normal is passed with length 3, yet the distance from y = 7 to y = 2 must be 5, not 15.
    const Plane floor(Vectors::up * 3.0f, Vector3{0, 2, 0});
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3{5, 7, 1}), 5.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3{5, -1, 1}), -3.0f);
    EXPECT_FALSE(floor.GetSide(Vector3{0, 1, 0}));
    ExpectVectorNear(floor.ClosestPointOnPlane(Vector3{5, 7, 1}), Vector3{5, 2, 1});
    // Counter-clockwise seen from above faces up.
    ExpectVectorNear(Plane(Vector3{0, 2, 0}, Vector3{0, 2, 1}, Vector3{1, 2, 0}).normal, Vectors::up);
}

TEST(Plane, RaycastHitsAheadOnly) {
    const Plane floor(Vectors::up, Vectors::zero);
    float enter = -1.0f;
    EXPECT_TRUE(floor.Raycast(Ray(Vector3{0, 4, 0}, Vector3{0, -1, 1}), enter));
    // The direction (0, -1, 1) has length sqrt(2), so dropping 4 units takes 4 * sqrt(2) along the
    // ray.
    EXPECT_NEAR(enter, 4.0f * std::sqrt(2.0f), 1e-4f);
    // A miss still writes enter: -4 for a plane behind the ray, 0 for a parallel one. Callers need
    // the return value to tell a hit.
    EXPECT_FALSE(floor.Raycast(Ray(Vector3{0, 4, 0}, Vectors::up), enter));
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3{0, 4, 0}, Vectors::right), enter));
    EXPECT_EQ(enter, 0.0f);
}

}  // namespace
}  // namespace engine
