/*
 * Runs the desktop channel, game and analytics services inside a TestWorld, which supplies the
 * time, the preferences and the log. The channel and analytics services append their calls to
 * JSON-lines files, and the tests read those back to check names, fields and order. Leaderboards
 * are checked through the preferences instead, and pages and quitting through AppFolders.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/app_folders.h"
#include "engine/platform/desktop_analytics_service.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/desktop_game_service.h"
#include "engine/platform/preferences.h"
#include "engine/testing/test_world.h"
#include "engine/time/time.h"
#include "tests/engine/platform_services/json_lines.h"

namespace {

// The world is built before a test's body creates its services and outlives them, so they can rely
// on it from start to end.
class DesktopServicesTest : public ::testing::Test {
protected:
    engine::testing::TestWorld world;
};

TEST_F(DesktopServicesTest, ARewardedVideoEndsOnRealTimeEvenWhileTheGameIsPaused) {
    engine::DesktopChannelService channel;
    std::optional<bool> watched;
    // Passing a callback is what makes this a rewarded video; the next test opens ads without one
    // and gets other kinds.
    channel.OpenAd("coin_mfzs", [&](bool result) { watched = result; });
    EXPECT_EQ(channel.Player().KindOf("coin_mfzs"), engine::DesktopAdKind::RewardedVideo);
    // Scaled game time now stands still, so a countdown fed by it would never finish.
    engine::Time::SetTimeScale(0.0f);

    // 2.9 seconds leave the video open and 0.2 more bring it to 3.1, past its three seconds. The
    // optional tells "no answer yet" apart from an answer of false.
    world.StepSeconds(2.9);
    EXPECT_FALSE(watched);
    world.StepSeconds(0.2);
    EXPECT_EQ(watched, true);

    const auto records = ReadJsonLines(channel.Events().Path());
    // The opening and the result are the only records; the countdown in between writes none.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["call"], "OpenAd");
    EXPECT_EQ(records[0]["kind"], "rewarded_video");
    EXPECT_EQ(records[1]["call"], "AdResult");
    EXPECT_EQ(records[1]["watched"], true);
    EXPECT_TRUE(records[1].contains("time"));
}

TEST_F(DesktopServicesTest, AdsWithoutCallbackAreTheBannerStripOrAnInterstitialAndAnalyticsGoToTheFile) {
    engine::DesktopChannelService channel;
    // Without a callback the name decides: "banner" gives the strip, and another name such as
    // "exit_game" gives an interstitial.
    channel.OpenAd("banner");
    channel.OpenAd("exit_game");
    channel.OpenNativeAd({10, 20, 300, 200}, "yuans");
    channel.CloseAd("exit_game");
    channel.CloseAd("exit_game");  // no longer open: nothing to record
    channel.TJCustomEvent("onVideoShow", "trwk_AD_coin");
    channel.FailLevel("level_3", "");

    EXPECT_EQ(channel.Player().KindOf("banner"), engine::DesktopAdKind::Banner);
    EXPECT_EQ(channel.Player().KindOf("yuans"), engine::DesktopAdKind::NativeAd);
    EXPECT_FALSE(channel.Player().IsOpen("exit_game"));
    EXPECT_TRUE(channel.IsAdReady("anything"));
    EXPECT_FALSE(channel.IsAdBeOpenInLevel("level_win", -1));

    const auto records = ReadJsonLines(channel.Events().Path());
    std::vector<std::string> calls;
    for (const auto& record : records) calls.push_back(record["call"]);
    // Seven calls leave six records because the second close found nothing open. The questions
    // asked just above, such as IsAdReady, are not recorded either.
    EXPECT_EQ(calls, (std::vector<std::string>{"OpenAd", "OpenAd", "OpenNativeAd", "CloseAd", "TJCustomEvent",
                                               "FailLevel"}));
    EXPECT_EQ(records[0]["kind"], "banner");
    EXPECT_EQ(records[1]["kind"], "interstitial");
    EXPECT_EQ(records[4]["label"], "trwk_AD_coin");
    EXPECT_EQ(records[5]["score"], "");
}

TEST_F(DesktopServicesTest, PagesOpenInTheBrowserOnlyForWebAddresses) {
    std::vector<std::string> opened;
    // Replaces the real launcher, so no browser starts and the addresses that get through can be
    // listed.
    engine::AppFolders::UseUrlLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The middle address uses the file scheme and must be dropped without stopping the page after
    // it from opening.
    engine::DesktopChannelService channel({.privacyPolicyUrl = "https://example.org/privacy",
                                           .userAgreementUrl = "file:///etc/passwd",
                                           .moreGamesUrl = "http://example.org/games"});
    channel.OpenPrivacyPolicy();
    channel.OpenUserAgreement();
    channel.OpenMoreGames();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "http://example.org/games"}));
    EXPECT_TRUE(channel.IsMoreGameBtn());
    EXPECT_FALSE(engine::DesktopChannelService(engine::DesktopChannelSettings{.moreGamesUrl = ""}).IsMoreGameBtn()) << "no page, no button";
}

TEST_F(DesktopServicesTest, TheExitPathsEndTheRun) {
    engine::DesktopChannelService channel({.supportsExitDialog = true});
    EXPECT_TRUE(channel.IsSupportExit());
    channel.OpenExitGame();
    // Quitting is only a request that can be read back, so the test process itself carries on.
    EXPECT_TRUE(engine::AppFolders::QuitRequested());
}

TEST_F(DesktopServicesTest, TheLeaderboardKeepsTheBestScoresAcrossRestarts) {
    engine::DesktopGameService game;
    // Scores 10 to 120 are reported in rising order. Ten are kept, so 10 and 20 fall out and the
    // rest read back highest first.
    for (long long score = 1; score <= 12; ++score) game.ReportScore("board", score * 10);
    world.ReopenPreferences();

    const std::vector<long long> expected = {120, 110, 100, 90, 80, 70, 60, 50, 40, 30};
    // A new service object after the preferences were reopened has nothing in memory, so these
    // scores come from the stored text.
    EXPECT_EQ(engine::DesktopGameService().Scores("board"), expected);
    EXPECT_TRUE(game.Scores("other").empty());

    // Plants unreadable text under the key the service uses for this board; it must read as an
    // empty board and not throw.
    engine::Preferences::SetString(std::string(engine::DesktopGameService::kKeyPrefix) + "broken", "{not json");
    EXPECT_TRUE(game.Scores("broken").empty());
    game.ShowLeaderboard("board");
    EXPECT_TRUE(world.log().Contains("leaderboard board: 120, 110"));
}

TEST_F(DesktopServicesTest, AnalyticsEventsGoToTheirOwnFile) {
    engine::DesktopAnalyticsService analytics;
    analytics.Initialize();
    analytics.Progression(engine::ProgressionStatus::Complete, "game:level", 4);
    analytics.CustomEvent("ticket_popup");

    const auto records = ReadJsonLines(analytics.Events().Path());
    // Initialize writes the first record, so the progression is at index 1 and the custom event at
    // index 2.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1]["status"], "complete");
    EXPECT_EQ(records[1]["progression"], "game:level");
    EXPECT_EQ(records[1]["score"], 4);
    EXPECT_EQ(records[2]["event"], "ticket_popup");
}

}  // namespace
