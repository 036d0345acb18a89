/*
 * Checks the wheel on its own, without the screens around it: where a spin stops, how slices are
 * numbered and drawn, and how the reward table turns into slices and weighted picks. The fixture
 * builds one wheel and records the amount of the slice reported at each stop. Populate must run
 * before a spin, and it gives each slice an amount that identifies it. The fixture's `random`
 * value feeds the draws, so a test can force either end of a range. The WheelRewards tests need no
 * wheel and work on table rows alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "content/wheel_prefab.h"
#include "engine/anim/particle_system.h"
#include "engine/core/find.h"
#include "engine/render/particle_renderer.h"
#include "engine/ui/particle_image.h"
#include "screens/wheel_of_fortune.h"
#include "screens/wheel_of_fortune_segment.h"
#include "screens/wheel_of_fortune_segments.h"
#include "screens/wheel_rewards.h"
#include "tests/content/wheel_fixture.h"

namespace {

using engine::Vector2;
using wheel_testing::WheelRow;
using Segment = WheelOfFortune::WheelOfFortuneSegmentData;

class WheelOfFortuneTest : public wheel_testing::WheelFixture {
protected:
    WheelOfFortuneTest() {
        engine::World::BuildScope build(world.world());
        wheel = &content::BuildWheel(Canvas(), Vector2(0.0f));
        wheel->SpinComplete.Add([this](WheelOfFortune&, const Segment& segment) { stops.push_back(segment.Amount); });
    }

    // Slices whose amounts are their indexes plus one, so a stop names its slice.
    void Populate(int count) {
        // Steps a frame after handing over the slices, so tests look at the wheel once the change
        // has had a frame to settle.
        std::vector<Segment> data(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) data[static_cast<std::size_t>(i)].Amount = i + 1;
        wheel->Populate(std::move(data));
        world.Step();
    }

    int SliceObjects() const {
        return static_cast<int>(engine::FindObjectsOfType<WheelOfFortuneSegment>(true).size());
    }

    WheelOfFortune* wheel = nullptr;
    std::vector<int> stops;
};

TEST_F(WheelOfFortuneTest, EverySpinStopsOnItsTargetWhateverTheOffset) {
    for (int count : {1, 3, 8, 12}) {
        Populate(count);
        for (int target = 0; target < count; ++target) {
            // The lowest and the highest possible draw push the random offset to both ends of its
            // range, where a stop is most likely to slip into the neighbouring slice.
            for (std::uint32_t draw : {std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max()}) {
                random = draw;
                // Cleared for each spin, so a size of 1 below proves that the stop was announced
                // exactly once.
                stops.clear();
                wheel->Spin(10, target);
                EXPECT_TRUE(wheel->spinning());
                world.StepSeconds(wheel->spinDuration + 0.1);
                ASSERT_EQ(stops.size(), 1u) << count << " slices, target " << target;
                EXPECT_EQ(stops[0], target + 1) << count << " slices, target " << target << ", draw " << draw;
                EXPECT_FALSE(wheel->spinning());
            }
        }
    }
}

// The sparks of a slice border draw with the wheel on its canvas, from the pointer's tip.
TEST_F(WheelOfFortuneTest, TickSparksDrawOnTheWheelsCanvas) {
    Populate(8);
    engine::ParticleSystem& ticks = *wheel->tickParticles;
    auto* sparks = ticks.GetComponent<engine::ParticleImage>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(ticks.GetComponent<engine::ParticleRenderer>(), nullptr) << "no world-space copy";
    wheel->Spin(10, 3);
    int most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step();
        // Keeps the highest count over the 30 frames, since one frame taken alone may have no
        // sparks.
        most = std::max(most, sparks->UpdateMesh().currentVertCount());
    }
    EXPECT_GT(most, 0);
}

TEST_F(WheelOfFortuneTest, TheSliceIndexWrapsPastTheLastSlice) {
    // Eight slices of 45 degrees: 337.5 is the border between slice 7 and slice 0, and belongs to slice 0.
    EXPECT_EQ(WheelOfFortune::SliceIndexAt(360.0f - 22.5f, 45.0f, 8), 0);
    // Slice 0 is centred on 0 degrees, so half a slice is added before dividing: (337 + 22.5) / 45
    // = 7.99 gives 7, and (22.6 + 22.5) / 45 = 1.002 gives 1. At 337.5 the result is 8, which
    // wraps to 0.
    EXPECT_EQ(WheelOfFortune::SliceIndexAt(337.0f, 45.0f, 8), 7);
    EXPECT_EQ(WheelOfFortune::SliceIndexAt(22.4f, 45.0f, 8), 0);
    EXPECT_EQ(WheelOfFortune::SliceIndexAt(22.6f, 45.0f, 8), 1);
    EXPECT_EQ(WheelOfFortune::SliceIndexAt(359.0f, 360.0f, 1), 0);
}

TEST_F(WheelOfFortuneTest, RepopulatingLeavesOneSetOfSlices) {
    Populate(8);
    Populate(8);
    EXPECT_EQ(SliceObjects(), 8);
    wheel->Populate({});
    world.Step();
    EXPECT_EQ(SliceObjects(), 0);
    EXPECT_EQ(wheel->segmentCountOf(), 0);
}

TEST_F(WheelOfFortuneTest, TheSliceMeshIsOneFanPerSliceJoinedByEmptyTriangles) {
    for (int count : {1, 3, 8}) {
        Populate(count);
        auto* slices = engine::FindObjectOfType<Pelmak::UI::WheelOfFortuneSegments>();
        ASSERT_NE(slices, nullptr);
        const engine::VertexHelper& mesh = slices->UpdateMesh(1.0f);
        // Ten vertices per slice: the centre, then nine on the rim, which make 8 triangles. Two
        // empty triangles join each pair of neighbouring slices, so 3 slices have 3 * 8 + 2 * 2 =
        // 28 triangles, which is n - 2 for n = 30.
        const int n = 10 * count;
        ASSERT_EQ(mesh.currentVertCount(), n);
        ASSERT_EQ(mesh.currentIndexCount(), 3 * (n - 2));
        EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices().begin(), mesh.indices().begin() + 3),
                  (std::vector<std::uint32_t>{0, 2, 1}));
        // Slice 0 is centred at the top: its middle rim vertex lies straight above the centre.
        EXPECT_NEAR(mesh.vertices()[5].position.x, mesh.vertices()[0].position.x, 1e-3f);
        EXPECT_GT(mesh.vertices()[5].position.y, mesh.vertices()[0].position.y);
        if (count > 1) {
            // Triangle 8 joins slice 0 to slice 1 through both centres.
            const auto& v = mesh.vertices();
            const std::uint32_t* join = &mesh.indices()[3 * 8];
            EXPECT_EQ(join[0], 0u);
            EXPECT_EQ(join[1], 10u);
            EXPECT_EQ(v[join[0]].position, v[join[1]].position);
        }
    }
}

TEST_F(WheelOfFortuneTest, IconsShrinkToFitAndNeverGrow) {
    // The tighter side decides: 80 / 160 = 0.5 against 80 / 40 = 2. Results above 1 are held at 1,
    // and a width of 0 also gives 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(WheelOfFortuneSegment::IconScale(Vector2(160.0f, 40.0f), Vector2(80.0f)), 0.5f);
    EXPECT_FLOAT_EQ(WheelOfFortuneSegment::IconScale(Vector2(40.0f, 40.0f), Vector2(80.0f)), 1.0f);
    EXPECT_FLOAT_EQ(WheelOfFortuneSegment::IconScale(Vector2(0.0f, 40.0f), Vector2(80.0f)), 1.0f);
}

TEST_F(WheelOfFortuneTest, SlicesShowTheirAmountAndIcon) {
    UseRows({{"coin", 0, 1}, {"coin", 250, 1}, {"bonus", 20, 1, 2, "../ForbiddenWords"}});
    wheel->Populate(WheelRewards::Segments(WheelRewards::Rows(), false));
    world.Step();
    auto segments = engine::FindObjectsOfType<WheelOfFortuneSegment>();
    ASSERT_EQ(segments.size(), 3u);
    std::vector<std::string> labels;
    for (WheelOfFortuneSegment* segment : segments) labels.push_back(segment->label->text());
    // Sorted so that the check does not hang on the order in which the slices are found. The empty
    // label belongs to the coin row with amount 0.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"", "20", "250"}));
    for (const Segment& segment : wheel->segments()) {
        ASSERT_NE(segment.Icon, nullptr);  // a name leaving its folder draws the placeholder
        EXPECT_GT(segment.Icon->size().x, 0.0f);
        EXPECT_TRUE(segment.IconTransform);
    }
}

using WheelRewardsTest = wheel_testing::WheelFixture;

TEST_F(WheelRewardsTest, TheWeightedPickWalksTheRowsFromTheLast) {
    UseRows({{"coin", 10, 10}, {"coin", 30, 30}, {"coin", 60, 60}});
    const auto rows = WheelRewards::Rows();
    ASSERT_EQ(WheelRewards::WeightTotal(rows), 100);
    // From the last row on, the weight of 60 takes r = 0 to 59, the 30 takes 60 to 89 and the 10
    // takes the rest.
    for (int r = 0; r < 100; ++r) EXPECT_EQ(WheelRewards::SliceIndexFor(rows, r), r < 60 ? 2 : r < 90 ? 1 : 0) << r;

    UseRows({{"coin", 10, 0}, {"coin", 30, 0}});
    const auto unweighted = WheelRewards::Rows();
    // With a total weight of 0 there is no range to draw from, yet the pick still has to name a
    // valid slice.
    EXPECT_EQ(WheelRewards::WeightTotal(unweighted), 0);
    EXPECT_EQ(WheelRewards::PickSliceIndex(unweighted, 0), 0);
}

TEST_F(WheelRewardsTest, TheDailyWheelSortsByIndexWhereTheBonusScreenKeepsTheTable) {
    UseRows({{"coin", 1, 1, 2}, {"bonus", 2, 1, 0}, {"shark", 3, 1, 1}});
    auto amounts = [](const std::vector<WheelRewards::Row>& rows) {
        std::vector<int> values;
        for (const auto& row : rows) values.push_back(row->Value());
        return values;
    };
    // The rows carry the indexes 2, 0, 1 for the amounts 1, 2, 3, so sorting by index gives 2, 3,
    // 1 while the table's order stays 1, 2, 3.
    EXPECT_EQ(amounts(WheelRewards::Rows()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(amounts(WheelRewards::SortedByIndex(WheelRewards::Rows())), (std::vector<int>{2, 3, 1}));
}

}  // namespace
