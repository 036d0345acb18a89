#include <cmath>

#include "content/air_ring_prefabs.h"
#include "engine/core/find.h"
#include "engine/math/vector_math.h"
#include "flow/base/tags.h"
#include "furniture_fixture.h"
#include "race/air_ring_controller.h"

namespace race_test {
namespace {

class AirRingTest : public FurnitureTest {
protected:
    ObstacleTrampManager& MakeRingPlacer() {
        ObstacleTrampManager& placer = MakePlacer({10.0f, 10.0f});
        placer.FirstRingPrefab = content::AirRingPrefab();
        placer.RingRoadSignPrefab = content::RingRoadSignPrefab();
        placer.startTrackPosition_Ring = 30.0f;
        placer.firstRingDistanceFromRoad = 12.0f;
        placer.firstRingHeightFromRoad = 3.0f;
        placer.RoadSignDistanceRight = 7.0f;
        placer.minDistance_Ring = 40.0f;
        return placer;
    }

    static engine::Object* Ring() {
        AirRingController* ring = engine::FindObjectOfType<AirRingController>();
        return ring ? &ring->object() : nullptr;
    }
};

// A level, straight slide has no stretch lower down: the ring is parked far below, facing nowhere in particular
// (a zero direction turns it by nothing), and no sign announces it.
TEST_F(AirRingTest, WithoutACandidateTheRingIsParkedBelowTheSlide) {
    BuildChain({{100.0f}, {100.0f}, {100.0f}});
    ObstacleTrampManager& placer = MakeRingPlacer();
    placer.minHeight_Ring = 5.0f;
    placer.minMaxAngleWithForward_Ring = {-1.0f, 1.0f};
    placer.SpawnInAirRing();
    const engine::Object* ring = Ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->transform().position(), engine::Vector3(0.0f, -1000.0f, 0.0f));
    EXPECT_EQ(ring->transform().rotation(), engine::kIdentityRotation);
    EXPECT_TRUE(engine::FindObjectsWithTag(Tags::kObstacleContainer).empty());
}

// Every scan point straight ahead and more than 40 away qualifies (the angle 0 lies inside the open range): the
// ring hangs 12 ahead of the reference point and 3 below it, facing ahead. Straight ahead lies on the knife edge
// between the sides; whichever it takes, the sign stands 7 to that side, a left one mirrored, facing along the
// race, and its root carries the tag the scene reset clears.
TEST_F(AirRingTest, RingHangsTowardTheCandidateAndTheSignMarksItsSide) {
    BuildChain({{100.0f}, {100.0f}, {100.0f}});
    ObstacleTrampManager& placer = MakeRingPlacer();
    placer.minHeight_Ring = -1.0f;
    placer.minMaxAngleWithForward_Ring = {-1.0f, 1.0f};
    ASSERT_TRUE(placer.SetFollowOffset(30.0f));
    const engine::Vector3 p0 = placer.probe.position();
    const engine::Vector3 right = placer.probe.right();
    placer.SpawnInAirRing();

    const engine::Object* ring = Ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(engine::Distance(ring->transform().position(), p0 + engine::Vector3(0.0f, -3.0f, 12.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(ring->transform().forward(), engine::Vectors::forward), 0.0f, 1e-2f);

    const std::vector<engine::Object*> signs = engine::FindObjectsWithTag(Tags::kObstacleContainer);
    ASSERT_EQ(signs.size(), 1u);
    const engine::Transform& sign = signs[0]->transform();
    const float side = sign.localScale().x;
    EXPECT_EQ(std::abs(side), 1.0f);
    EXPECT_NEAR(engine::Distance(sign.position(), p0 + right * 7.0f * side), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Angle(sign.forward(), engine::Vectors::forward), 0.0f, 1e-2f);
    EXPECT_EQ(ring->tag(), Tags::kAirRing);
}

}  // namespace
}  // namespace race_test
