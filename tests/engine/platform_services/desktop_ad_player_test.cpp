/*
 * Runs DesktopAdPlayer without a window or a real clock: Advance supplies the seconds, and a
 * recording presenter stands where the placeholder would be drawn. The tests compare the calls the
 * presenter received and the answers the video callbacks gave.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/desktop_ad_player.h"

namespace {

// Writes every call down as one line of text, so a whole run can be compared in order. Only the
// close action of the ad shown last is kept.
class RecordingPresenter : public engine::DesktopAdPresenter {
public:
    void Show(const engine::DesktopAdView& view) override {
        shown.push_back("show " + view.adName + " " + std::to_string(view.secondsLeft));
        close = view.close;
    }
    void Countdown(const std::string& adName, int secondsLeft) override {
        shown.push_back("countdown " + adName + " " + std::to_string(secondsLeft));
    }
    void Hide(const std::string& adName) override { shown.push_back("hide " + adName); }

    std::vector<std::string> shown;
    std::function<void()> close;
};

class DesktopAdPlayerTest : public ::testing::Test {
protected:
    DesktopAdPlayerTest() { player->UsePresenter(presenter); }

    std::shared_ptr<engine::DesktopAdPlayer> player = std::make_shared<engine::DesktopAdPlayer>();
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::vector<bool> answers;
};

TEST_F(DesktopAdPlayerTest, AVideoCountsDownThreeSecondsAndEndsWatched) {
    player->OpenVideo("skin", [&](bool watched) { answers.push_back(watched); });
    // 29 steps of 0.1 make about 2.9 seconds, just short of the end; the next 0.2 passes three
    // seconds without relying on an exact float sum.
    for (int i = 0; i < 29; ++i) player->Advance(0.1f);
    EXPECT_TRUE(answers.empty());
    player->Advance(0.2f);

    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(player->IsOpen("skin"));
    // Thirty advances give only two countdown calls, because the presenter hears of a change in
    // whole seconds; the 3 came with the show call.
    EXPECT_EQ(presenter->shown,
              (std::vector<std::string>{"show skin 3", "countdown skin 2", "countdown skin 1", "hide skin"}));
}

TEST_F(DesktopAdPlayerTest, AVideoClosedEarlyOrReplacedEndsNotWatchedOnce) {
    player->OpenVideo("skin", [&](bool watched) { answers.push_back(watched); });
    player->Advance(1.0f);
    presenter->close();  // the placeholder's close button
    // A second press on an ad that has already ended must not answer again.
    presenter->close();
    EXPECT_EQ(answers, std::vector<bool>{false});

    player->OpenVideo("coin", [&](bool watched) { answers.push_back(watched); });
    // Opening the same name again ends the first video as not watched. The second then runs out
    // within the five seconds, which adds false and true to the earlier false.
    player->OpenVideo("coin", [&](bool watched) { answers.push_back(watched); });
    player->Advance(5.0f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

TEST_F(DesktopAdPlayerTest, OtherAdsStayUntilClosed) {
    player->Open("level_win", engine::DesktopAdKind::Interstitial);
    player->Open("banner", engine::DesktopAdKind::Banner);
    // A minute is far beyond a video's three seconds, so these kinds have no countdown that ends
    // them.
    player->Advance(60.0f);
    EXPECT_TRUE(player->IsOpen("level_win"));
    EXPECT_FALSE(player->HasOpenVideo());

    presenter->close();  // the banner was shown last
    player->Close("level_win");
    player->Close("never_opened");
    EXPECT_FALSE(player->IsOpen("banner"));
    EXPECT_FALSE(player->IsOpen("level_win"));
}

}  // namespace
