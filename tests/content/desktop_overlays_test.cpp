#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/desktop_ad_overlay.h"
#include "content/desktop_leaderboard_overlay.h"
#include "engine/core/find.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/desktop_game_service.h"
#include "engine/ui/text.h"
#include "tests/content/overlay_fixture.h"

namespace {

class DesktopOverlaysTest : public ::testing::Test, public OverlayFixture {
protected:
    DesktopOverlaysTest() { channel.Player().UsePresenter(std::make_shared<content::DesktopAdOverlay>()); }

    // Joins the labels under the named object in the order the search returns them, each followed
    // by "|". A missing object gives an empty string, so the comparison fails without a null
    // dereference.
    static std::string TextsOf(const std::string& objectName) {
        std::string texts;
        if (engine::Object* object = engine::FindObject(objectName)) {
            for (auto* text : object->GetComponentsInChildren<engine::Text>()) texts += text->text() + "|";
        }
        return texts;
    }

    engine::DesktopChannelService channel;
};

TEST_F(DesktopOverlaysTest, AVideoPlaceholderCountsDownAndItsCloseButtonEndsItNotWatched) {
    std::optional<bool> watched;
    channel.OpenAd("coin_mfzs", [&](bool result) { watched = result; });
    world.Step();
    EXPECT_EQ(TextsOf("Ad coin_mfzs"), "Rewarded video\ncoin_mfzs|3|Close|");
    world.StepSeconds(1.0);
    EXPECT_EQ(TextsOf("Ad coin_mfzs"), "Rewarded video\ncoin_mfzs|2|Close|");

    Tap("Close");
    // An optional that was never set is not equal to false, so this also proves the callback ran.
    EXPECT_EQ(watched, false);
    EXPECT_EQ(engine::FindObject("Ad coin_mfzs"), nullptr);
}

TEST_F(DesktopOverlaysTest, AVideoLeftToRunEndsWatchedAndTheBannerStaysAStrip) {
    std::optional<bool> watched;
    channel.OpenAd("banner");
    channel.OpenAd("skin", [&](bool result) { watched = result; });
    // Just past the three-second countdown, so the video ends by itself.
    world.StepSeconds(3.1);
    EXPECT_EQ(watched, true);
    world.Step();
    EXPECT_EQ(engine::FindObject("Ad skin"), nullptr);
    ASSERT_NE(engine::FindObject("Ad banner"), nullptr);
    EXPECT_EQ(engine::RectTransform::On(*engine::FindObject("Ad banner")).rect().height, 150.0f);

    channel.CloseAd("banner");
    world.Step();
    EXPECT_EQ(engine::FindObject("Ad banner"), nullptr);
}

TEST_F(DesktopOverlaysTest, TheLeaderboardListsTheBestScoresUntilClosed) {
    engine::DesktopGameService game;
    auto overlay = std::make_shared<content::DesktopLeaderboardOverlay>();
    game.UsePresenter(overlay);
    game.ReportScore("board", 40);
    game.ReportScore("board", 120);
    game.ShowLeaderboard("board");
    world.Step();
    // Reported as 40 then 120, listed as 120 then 40: rank follows the score, not the order of
    // reporting.
    EXPECT_EQ(TextsOf("Leaderboard"), "Leaderboard\nboard|1.   120\n2.   40\n|Close|");

    Tap("Close");
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(engine::FindObject("Leaderboard"), nullptr);
}

}  // namespace
