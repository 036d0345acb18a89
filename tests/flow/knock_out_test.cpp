/*
 * Checks what happens when the player is knocked out of a race: the completed percentage, the
 * failure view, the revive offer and the ways out of it. The tests run the real menu and race,
 * call the coordinator's knock-out steps, and then follow one branch: the offer lapses, its video
 * is watched or refused, or the scripted player declines. Whether a revive is offered depends on a
 * ready video and on the race's revived flag, so both must be in place before the knock-out.
 * Recorded channel and game service calls show which ads were opened and what was reported.
 */
#include <vector>

#include "content/autoplay_start.h"
#include "flow/scene_manager.h"
#include "race/race_manager.h"
#include "tests/flow/race_flow_fixture.h"
#include "tests/param_name.h"

namespace {

struct PercentCase {
    float distance;
    float length;
    int percent;
};

// The fraction is dropped, not rounded: 999.9 of 1000 is 99.99 % and gives 99, so 100 appears only
// at the full length. A zero length and a negative distance both give 0.
TEST(GameOverPercentTest, IsTheShareOfTheTrackInWholePercentTowardZero) {
    const std::vector<PercentCase> cases{{437.0f, 1000.0f, 43}, {999.9f, 1000.0f, 99}, {1000.0f, 1000.0f, 100},
                                         {0.0f, 1000.0f, 0},    {50.0f, 0.0f, 0},      {-150.0f, 1000.0f, 0}};
    for (const PercentCase& c : cases) {
        EXPECT_EQ(GameManager::GameOverPercentOf(c.distance, c.length), c.percent) << c.distance << " of " << c.length;
    }
}

TEST(CompletedTextTest, PutsThePercentInPlaceOfItsPlaceholder) {
    EXPECT_EQ(GameManager::CompletedText("已完成 x%", 43), "已完成 43%");
    EXPECT_EQ(GameManager::CompletedText("x% completed", 7), "7% completed");
    EXPECT_EQ(GameManager::CompletedText("Well done", 43), "Well done") << "a text without x% is kept";
}

class KnockOutTest : public RaceFlowFixture {
protected:
    // Takes the coordinator through the knock-out in order: input off first, then the preparation,
    // then the game over that fills the failure view.
    void KnockOut() {
        coordinator().DisableTouch();
        coordinator().PreGameOver();
        coordinator().GameOver();
    }
};

TEST_F(KnockOutTest, TheFailureViewShowsTheCompletedShareAndTheKills) {
    OpenMenu();
    StartRace();
    // Set as a share of the spawned slide, whose length the test does not fix; 43.7 % must show as
    // 43.
    playerFollower().FollowerDistancePassed = 0.437f * Kestrune::SceneManager::Instance()->SpawnedSceneLength();
    player().characterController->KilledAmount = 3;
    KnockOut();
    EXPECT_FALSE(touch().TouchActive);
    EXPECT_EQ(coordinator().GameOverPercent, 43);
    EXPECT_EQ(FailureView::Instance()->GameOverPercentText()->text(), "已完成 43%");
    EXPECT_EQ(FailureView::Instance()->GameOverKillsAmount()->text(), "3");
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 0) << "a lost race keeps the race number";
}

struct ReviveCase {
    const char* name;
    bool revivedAlready;
    bool videoReady;
    bool offered;
};

// Runs the same knock-out for each combination of an earlier revive and a ready video; only a
// first fall with a video gets the offer.
class ReviveOfferTest : public KnockOutTest, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(ReviveOfferTest, AReviveIsOfferedOnceARaceAndOnlyWithAVideo) {
    OpenMenu();
    StartRace();
    if (GetParam().videoReady) channel->readyAds.insert("level_fail_mfzs");
    coordinator().isRevived = GetParam().revivedAlready;
    KnockOut();
    EXPECT_EQ(FailureView::Instance()->ReviveBtn()->activeSelf(), GetParam().offered);
    // The countdown must agree with the button; one running without an offer would time out a
    // choice the player cannot see.
    EXPECT_EQ(coordinator().IsReviveCountdownRunning(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Table, ReviveOfferTest,
                         ::testing::Values(ReviveCase{"firstFallWithVideo", false, true, true},
                                           ReviveCase{"firstFallWithoutVideo", false, false, false},
                                           ReviveCase{"revivedWithVideo", true, true, false},
                                           ReviveCase{"revivedWithoutVideo", true, false, false}),
                         test_names::ByName());

// The offer lasts 5 s: after 2.5 s the ring stands at 0.5, and 5.1 s is just past its end, when
// the button goes and the interstitial opens.
TEST_F(KnockOutTest, AnUnansweredReviveOfferRunsOutIntoTheFailureInterstitial) {
    OpenMenu();
    StartRace();
    channel->readyAds.insert("level_fail_mfzs");
    KnockOut();
    world.StepSeconds(2.5);
    EXPECT_NEAR(FailureView::Instance()->ReviveLoading()->fillAmount(), 0.5f, 0.02f);
    world.StepSeconds(2.6);
    EXPECT_FALSE(FailureView::Instance()->ReviveBtn()->activeSelf());
    // The comma ends the placement name, so calls for the longer level_fail_mfzs do not count
    // here.
    EXPECT_EQ(ChannelCalls("OpenAd(level_fail,"), 1);
    OpenMenu();
    // The label is one above the stored race number, which the lost race left at 0.
    EXPECT_EQ(menu().m_RaceNumText->text(), "Race: #1");
}

TEST_F(KnockOutTest, AWatchedReviveVideoPutsThePlayerBackInTheRace) {
    OpenMenu();
    StartRace();
    channel->readyAds.insert("level_fail_mfzs");
    // The distance is set before the game status is recorded, and the knock-out follows, so the
    // revive has a recorded place to go back to: 120 - 10 = 110.
    playerFollower().FollowerDistancePassed = 120.0f;
    RaceManager::Instance()->RecordGameStatus();
    KnockOut();
    ASSERT_TRUE(world.StepUntil([] { return Shown<FailureView>(); }, 60));
    TapButtonOf<FailureView>();
    // Taking the offer stops the countdown at once, so it cannot run out while the video plays.
    EXPECT_FALSE(coordinator().IsReviveCountdownRunning());
    ASSERT_TRUE(channel->AnswerVideo(true));
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_TRUE(coordinator().isRevived);
    EXPECT_TRUE(touch().TouchActive);
    EXPECT_NEAR(playerFollower().FollowerDistancePassed, 110.0f, 1.0f) << "ten units back from beyond 100";
    EXPECT_TRUE(playerFollower().isFollowing());
    EXPECT_FALSE(FailureView::Instance()->IsVisible());
    EXPECT_EQ(DataManager::GetAchievementSettings().totalRevives, 1);

    KnockOut();
    EXPECT_FALSE(FailureView::Instance()->ReviveBtn()->activeSelf()) << "one revive a race";
}

// The scripted player never waits on the revive offer: it takes "no thanks" once the failure view has settled,
// long before the offer's 5 s run out, and plays the race again.
TEST_F(KnockOutTest, TheScriptedPlayerLeavesAKnockOutByNoThanks) {
    channel->readyAds.insert("level_fail_mfzs");
    content::StartAutoplayRaces();
    ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 300));
    KnockOut();
    ASSERT_TRUE(coordinator().IsReviveCountdownRunning());
    // Sixty frames are about a second, well short of the 5 s offer, so an interstitial by then
    // comes from the decline and not from the countdown.
    ASSERT_TRUE(world.StepUntil([this] { return ChannelCalls("OpenAd(level_fail,") > 0; }, 60));
    EXPECT_FALSE(coordinator().IsReviveCountdownRunning());
    ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 600)) << "the race again";
    EXPECT_EQ(ChannelCalls("OpenAd(level_fail,"), 1);
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 0);
}

TEST_F(KnockOutTest, ARefusedReviveReportsTheBestScoreAndRebuildsTheMenuWithoutAnInterstitial) {
    OpenMenu();
    StartRace();
    channel->readyAds.insert("level_fail_mfzs");
    KnockOut();
    ASSERT_TRUE(world.StepUntil([] { return Shown<FailureView>(); }, 60));
    TapButtonOf<FailureView>();
    ASSERT_TRUE(channel->AnswerVideo(false));
    // No race was won, so the best score reported is 0, and it is reported exactly once.
    EXPECT_EQ(game->reported, (std::vector<std::pair<std::string, long long>>{{"vuzodadavuvezurured", 0}}));
    EXPECT_EQ(ChannelCalls("OpenAd(level_fail,"), 0);
    OpenMenu();
}

}  // namespace
