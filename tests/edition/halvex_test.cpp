/*
 * Checks how the Halvex front turns game events into calls on the channel and analytics services.
 * Race starts and finishes go to both, ads go to the channel, and custom events go to analytics.
 * The recorders keep calls in order, so most tests compare the whole list and would also notice an
 * extra call. The level name set at a race start lives on in static state until the finish, which
 * is why the fixture's reset matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "tests/edition/edition_fixture.h"

namespace {

class HalvexTest : public ::testing::Test, public EditionFixture {};

TEST_F(HalvexTest, ARaceReportsItsLevelToTheChannelAndItsProgressionToAnalytics) {
    // The channel's level name counts from one, so race number 0 becomes "level_1".
    DataManager::GetRaceSettings().RaceNum = 0;
    Halvex::OnGameStarted();
    Halvex::OnGameFinished(false, 3.9f);  // a knock-out; a revive starts no new level
    Halvex::OnGameFinished(true, -2.7f);

    EXPECT_EQ(channel->calls, (std::vector<std::string>{"StartLevel(level_1)", "FailLevel(level_1, )",
                                                        "FinishLevel(level_1, )"}));
    // Scores are cut toward zero, not rounded or floored: 3.9 becomes 3 and -2.7 becomes -2.
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"Progression(start, game, 0)", "Progression(fail, game, 3)",
                                                          "Progression(complete, game, -2)"}));
}

TEST_F(HalvexTest, TheLevelNameFollowsTheRaceNumberAndIsEmptyBeforeAnyStart) {
    // A finish uses the name stored by the last start and does not work it out from the race
    // number, so with no start the name is empty.
    Halvex::OnGameFinished(true, 0.0f);
    DataManager::GetRaceSettings().RaceNum = 4;
    Halvex::OnGameStarted();
    Halvex::OnGameFinished(true, 0.0f);
    EXPECT_EQ(channel->calls,
              (std::vector<std::string>{"FinishLevel(, )", "StartLevel(level_5)", "FinishLevel(level_5, )"}));
}

// Converting such a float straight to int is undefined in C++, so the value has to be limited
// first: 1e20 gives the largest int, -1e20 the smallest, and NaN gives 0.
TEST_F(HalvexTest, AScoreThatIsNoWholeNumberInRangeIsHeldInsideIt) {
    Halvex::OnGameFinished(true, 1e20f);
    Halvex::OnGameFinished(true, -1e20f);
    Halvex::OnGameFinished(true, std::numeric_limits<float>::quiet_NaN());
    const std::string max = std::to_string(std::numeric_limits<int>::max());
    const std::string min = std::to_string(std::numeric_limits<int>::min());
    EXPECT_EQ(analytics->calls,
              (std::vector<std::string>{"Progression(complete, game, " + max + ")",
                                        "Progression(complete, game, " + min + ")", "Progression(complete, game, 0)"}));
}

TEST_F(HalvexTest, AnInterstitialCompletesWithinTheRequestAndTheBannerCallbackGetsZero) {
    std::vector<std::string> order;
    // The callback must run before the call returns; the order of the two entries proves it.
    Halvex::ShowInterstitial(AdNames::Plaque_LevelWin, [&] { order.push_back("completed"); }, true);
    order.push_back("returned");
    Halvex::ShowInterstitial(AdNames::Plaque_LevelFail);
    // An optional separates a callback that got 0 from one that never ran.
    std::optional<float> banner;
    Halvex::ShowBanner([&](float height) { banner = height; });
    Halvex::HideBanner();

    EXPECT_EQ(order, (std::vector<std::string>{"completed", "returned"}));
    EXPECT_EQ(banner, 0.0f);
    EXPECT_TRUE(Halvex::IsInterstitialAvailable());
    EXPECT_EQ(channel->calls, (std::vector<std::string>{"OpenAd(level_win, none)", "OpenAd(level_fail, none)",
                                                        "OpenAd(banner, none)", "CloseAd(banner)"}));
}

TEST_F(HalvexTest, ThePacingIsKeptButInterstitialsStayUnpaced) {
    // The second value, 60, is the delay between interstitials. It can be read back, yet the two
    // requests below, made with no time between them, both reach the channel.
    Halvex::SetInterstitialAdsDisplayConditions(30, 60, 3);
    Halvex::ShowInterstitial(AdNames::Plaque_LevelWin);
    Halvex::ShowInterstitial(AdNames::Plaque_LevelWin);
    EXPECT_EQ(Halvex::DisplayConditions().delayInSecondsBetweenInterstitialAds, 60);
    EXPECT_EQ(channel->CallsTo("OpenAd").size(), 2u);
}

TEST_F(HalvexTest, CustomEventsReachAnalyticsByNameOnly) {
    Halvex::TrackCustomEvent("config_init");
    // The parameter does not appear in the recorded call; the event arrives as its name alone.
    Halvex::TrackCustomEvent("end_game_target", {{"complete", true}});
    Halvex::ShowCohortDebugMenu();
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"CustomEvent(config_init)", "CustomEvent(end_game_target)",
                                                          "ShowCohortDebugMenu()"}));
    EXPECT_TRUE(world.log().Contains("[Halvex:TrackCustomEvent] end_game_target"));
}

}  // namespace
