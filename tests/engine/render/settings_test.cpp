/*
 * Checks the quality level, its list of names, and the linear fog calculations. Both kinds of
 * settings have state reached through static calls, so a change lasts until it is reset. The fog
 * tests instead fill in a local RenderSettings for each case and ask it for a visibility or a
 * hiding distance. Only the last test edits the current render settings, and it ends by resetting
 * them.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "tests/param_name.h"

namespace engine {
namespace {

class QualitySettingsTest : public ::testing::Test {
protected:
    // The level and names are static; without this a changed list would carry over into the next
    // test.
    void TearDown() override { QualitySettings::Reset(); }
};

TEST_F(QualitySettingsTest, LevelsAreClampedAndChangesAnnouncedOnce) {
    std::vector<int> announced;
    const auto id = QualitySettings::levelChanged().Add([&](int level) { announced.push_back(level); });
    const int highest = static_cast<int>(QualitySettings::names().size()) - 1;
    EXPECT_EQ(QualitySettings::GetQualityLevel(), highest);

    QualitySettings::SetQualityLevel(0);
    QualitySettings::SetQualityLevel(0);
    QualitySettings::SetQualityLevel(-4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), highest);
    // The first call moves to 0, the second repeats it and -4 clamps to it, so the three announce
    // 0 once; 99 then clamps to the highest level.
    EXPECT_EQ(announced, (std::vector<int>{0, highest}));
    // The handler holds a reference to the local vector, so it must be gone before TearDown's
    // reset could call it.
    QualitySettings::levelChanged().Remove(id);
}

TEST_F(QualitySettingsTest, NamesFindLevelsAndShorterListsKeepTheLevelValid) {
    QualitySettings::SetNames({"Fast", "Good", "Fancy"});
    EXPECT_EQ(QualitySettings::IndexOf("Good"), 1);
    EXPECT_EQ(QualitySettings::IndexOf("Ultra"), -1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);

    QualitySettings::SetNames({});
    // An empty list still leaves one name, so level 0 stays a valid index.
    EXPECT_EQ(QualitySettings::names().size(), 1u);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

struct FogCase {
    const char* name;
    bool fog;
    float start;
    float end;
    float distance;
    float visibility;
};

class FogVisibilityTest : public ::testing::TestWithParam<FogCase> {};

TEST_P(FogVisibilityTest, LinearBetweenStartAndEnd) {
    RenderSettings settings;
    settings.fog = GetParam().fog;
    settings.fogStartDistance = GetParam().start;
    settings.fogEndDistance = GetParam().end;
    EXPECT_FLOAT_EQ(settings.FogVisibility(GetParam().distance), GetParam().visibility);
}

// Visibility is the share of the ramp still ahead: at 15 between 10 and 20 it is (20 - 15) / (20 -
// 10) = 0.5. Equal ends would divide by zero, so they act as a step that is already hidden at 10.
// With start 30 and end 10 the plain formula at 40 gives 1.5, which would clamp to fully visible,
// yet the expected answer is 0.
INSTANTIATE_TEST_SUITE_P(Cases, FogVisibilityTest,
                         ::testing::Values(FogCase{"fogOff", false, 10, 20, 100, 1.0f},
                                           FogCase{"beforeStart", true, 10, 20, 5, 1.0f},
                                           FogCase{"halfway", true, 10, 20, 15, 0.5f},
                                           FogCase{"pastEnd", true, 10, 20, 25, 0.0f},
                                           FogCase{"beforeEqualEnds", true, 10, 10, 9, 1.0f},
                                           FogCase{"atEqualEnds", true, 10, 10, 10, 0.0f},
                                           FogCase{"pastEndBeforeStart", true, 30, 10, 40, 0.0f}),
                         test_names::ByName());

// Where fog hides a surface wholly: from its end, or from its start where the ramp is a step; nowhere without fog.
TEST(RenderSettingsTest, FogHidesFromItsEndOrItsStep) {
    struct HiddenCase {
        bool fog;
        float start;
        float end;
        float hidden;
    };
    const HiddenCase cases[] = {{false, 10, 20, std::numeric_limits<float>::infinity()},
                                {true, 10, 20, 20},
                                {true, 10, 10, 10},
                                {true, 30, 10, 30}};
    for (const HiddenCase& hidden : cases) {
        RenderSettings settings;
        settings.fog = hidden.fog;
        settings.fogStartDistance = hidden.start;
        settings.fogEndDistance = hidden.end;
        EXPECT_FLOAT_EQ(settings.FogHiddenDistance(), hidden.hidden) << hidden.start << " to " << hidden.end;
    }
}

TEST(RenderSettingsTest, ResetRestoresTheDefaults) {
    RenderSettings::current().fog = true;
    RenderSettings::current().skybox = std::make_shared<Material>();
    RenderSettings::Reset();
    EXPECT_FALSE(RenderSettings::current().fog);
    EXPECT_EQ(RenderSettings::current().skybox, nullptr);
}

}  // namespace
}  // namespace engine
