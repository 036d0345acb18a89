/*
 * Checks that a follower moving along a chain of pieces keeps a true distance, index and speed,
 * whichever way each piece's spline runs. Each test builds the chain first, then makes the
 * follower, places it by distance and, where movement matters, sets a speed and starts it. Percent
 * runs along the spline, so a backward piece is entered at 1 and left at 0, while distance grows
 * along the race in both cases. Expected distances are sums of the measured piece lengths.
 */
#include <algorithm>
#include <cmath>

#include "race_fixture.h"
#include "tests/param_name.h"

namespace race_test {
namespace {

constexpr float kSpeed = 30.0f;

struct SeamCase {
    const char* name;
    std::vector<Piece> pieces;
};

class PathFollowerSeams : public RaceTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(PathFollowerSeams, DistanceIsContinuousAndEveryPieceCountsOnce) {
    const std::vector<Piece>& pieces = GetParam().pieces;
    Kestrune::SceneManager& track = BuildChain(pieces);
    ASSERT_EQ(static_cast<int>(track.tubeSceneControllers().size()), static_cast<int>(pieces.size()));
    PathFollower& follower = MakeFollower();
    int ends = 0;
    // Set before the start so that the run's end cannot be missed.
    follower.SetReachedLastTubeEndCallback([&] { ++ends; });
    ASSERT_TRUE(follower.SetFollowOffsetDistance(0.0f));
    follower.SetSpeed(kSpeed);
    follower.StartFollow();
    ASSERT_TRUE(world().StepUntil([&] { return !follower.isFollowing(); }, 2000));
    // Ten further steps after the stop would expose an end reported twice.
    world().Step(10);

    // At a constant speed the distance after step i is i steps from the start, seams included.
    const float stepLength = kSpeed * static_cast<float>(kFrame);
    for (std::size_t i = 0; i < distances.size(); ++i) {
        // The slack is just over one step, about enough for a step cut short or rounded at a seam.
        // A piece skipped or counted twice would shift the distance by 20 units or more and fail.
        EXPECT_NEAR(distances[i], distances.front() + static_cast<float>(i) * stepLength, 1.01f * stepLength)
            << "step " << i;
    }
    float total = 0.0f;
    for (const auto& piece : track.tubeSceneControllers()) total += piece->m_Length;
    EXPECT_NEAR(follower.TotalPassedTubesLength, total, 1e-3f);
    EXPECT_NEAR(distances.back(), total, 1.01f * stepLength);
    EXPECT_EQ(ends, 1);
    // The index stays on the last piece after the end and does not run past the chain.
    EXPECT_EQ(follower.CurrentSplineIndex, static_cast<int>(pieces.size()) - 1);
}

// A change of direction is the delicate seam: going from forward to backward, percent stays at 1
// across the boundary, and from backward to forward it stays at 0. The later pieces also cover a
// seam between two backward ones.
INSTANTIATE_TEST_SUITE_P(Seams, PathFollowerSeams,
                         ::testing::Values(SeamCase{"ForwardToForward", {{20.0f}, {25.0f}, {20.0f}}},
                                           SeamCase{"ForwardToBackward", {{20.0f}, {25.0f, true}, {20.0f, true}}},
                                           SeamCase{"BackwardToForward", {{20.0f, true}, {25.0f}, {20.0f}}}),
                         test_names::ByName());

TEST_F(RaceTest, RunningOffTheChainWithoutCallbackOnlyStops) {
    BuildChain({{10.0f}, {10.0f}});
    PathFollower& follower = MakeFollower();
    // 15 lies on the second piece, about 5 units before the end, so the follower soon runs off
    // with no callback set.
    follower.SetFollowOffsetDistance(15.0f);
    follower.SetSpeed(kSpeed);
    follower.StartFollow();
    ASSERT_TRUE(world().StepUntil([&] { return !follower.isFollowing(); }, 600));
    EXPECT_EQ(follower.CurrentSplineIndex, 1);
}

struct OffsetCase {
    const char* name;
    std::vector<Piece> pieces;
    float offset;
    int index;
    double percent;
};

class FollowOffset : public RaceTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(FollowOffset, PlacesOnTheTubeHoldingTheOffset) {
    const OffsetCase& c = GetParam();
    Kestrune::SceneManager& track = BuildChain(c.pieces);
    PathFollower& follower = MakeFollower();
    // Offsets are taken against the measured lengths, which a straight piece matches to within the table's
    // resolution; a boundary is then exactly the sum of the measured lengths before it.
    float offset = c.offset;
    // The exact comparison works because these percents are literals from the table, and 0 or 1
    // marks a boundary case. A nominal 20 could fall just short of the measured boundary and land
    // on the previous piece, so the offset is summed again. For index 0 the sum is 0.
    if (c.percent == 0.0 || c.percent == 1.0) {
        offset = 0.0f;
        for (int j = 0; j < c.index; ++j) offset += track.tubeSceneControllers()[static_cast<std::size_t>(j)]->m_Length;
    }
    ASSERT_TRUE(follower.SetFollowOffsetDistance(offset));
    EXPECT_EQ(follower.CurrentSplineIndex, c.index);
    EXPECT_NEAR(follower.percent(), c.percent, 1e-4);
}

// In the inside case, 25 is 5 units into the second piece, a quarter of its 20. That piece runs
// backward, so the percent is 1 - 0.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(
    Offsets, FollowOffset,
    ::testing::Values(OffsetCase{"BoundaryBelongsToNextForwardTube", {{20.0f}, {20.0f}, {20.0f}}, 20.0f, 1, 0.0},
                      OffsetCase{"BoundaryBelongsToNextBackwardTube", {{20.0f}, {20.0f, true}, {20.0f}}, 20.0f, 1, 1.0},
                      OffsetCase{"BackwardFirstTubeAtZero", {{20.0f, true}, {20.0f}}, 0.0f, 0, 1.0},
                      OffsetCase{"InsideBackwardTube", {{20.0f}, {20.0f, true}, {20.0f}}, 25.0f, 1, 0.75}),
    test_names::ByName());

TEST_F(RaceTest, OffsetBeyondTheChainChangesNothing) {
    BuildChain({{20.0f}, {20.0f}});
    PathFollower& follower = MakeFollower();
    ASSERT_TRUE(follower.SetFollowOffsetDistance(10.0f));
    const double before = follower.percent();
    // The chain is about 40 long, so 500 is refused, and the placement at 10 must survive the
    // failed call.
    EXPECT_FALSE(follower.SetFollowOffsetDistance(500.0f));
    EXPECT_EQ(follower.CurrentSplineIndex, 0);
    EXPECT_EQ(follower.percent(), before);
}

// The race start binds the follower anew; the first measure must not compare against where it was before.
TEST_F(RaceTest, StartingAfterAPlacementHasNoSpeedSpike) {
    BuildChain({{40.0f}, {40.0f}});
    PathFollower& follower = MakeFollower();
    follower.SetFollowOffsetDistance(30.0f);
    follower.SetSpeed(kSpeed);
    follower.StartFollow();
    // Moves the follower past 30 so that it has an earlier position to forget. Measured against
    // that, the placement at 5 would look like a jump of more than 25 units in one step.
    world().Step(3);
    follower.StopFollow();
    follower.SetFollowOffsetDistance(5.0f);
    follower.StartFollow();
    // Restarting clears the speed, and the next step measures it from the new place.
    EXPECT_EQ(follower.currentSpeed, 0.0f);
    world().Step(1);
    EXPECT_NEAR(follower.currentSpeed, kSpeed, 0.5f);
}

}  // namespace
}  // namespace race_test
