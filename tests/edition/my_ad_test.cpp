/*
 * Follows rewarded videos, interstitials, banners and the cross-promotion item from MyAD or Halvex
 * down to the recording channel. A video request stays open until the test answers it or its
 * deadline passes, and its callback must then run exactly once. The events sent along the way are
 * compared in order, since a readiness query, the opening and the outcome each add their own.
 * Other tests cover requests that must be dropped before the channel opens anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "edition/my_hutui.h"
#include "engine/core/object.h"
#include "tests/edition/edition_fixture.h"

namespace {

class MyADTest : public ::testing::Test, public EditionFixture {
protected:
    std::vector<std::string> VideoEvents() const { return channel->CallsTo("TJCustomEvent"); }

    // Builds the text the recorder stores for an event, so expectations can be compared with
    // VideoEvents directly.
    static std::string Event(const std::string& id, const std::string& label) {
        return "TJCustomEvent(" + id + ", " + label + ")";
    }
};

struct PlacementLabel {
    const char* adName;
    const char* label;
};

// The last three placements have no label; their events are still expected, with the label left
// empty.
const PlacementLabel kPlacements[] = {
    {"coin_mfzs", "trwk_AD_coin"},     {"level_fail_mfzs", "trwk_AD_level_fail"},
    {"double_mfzs", "trwk_AD_double"}, {"skin", "trwk_AD_skin"},
    {"Newsfeed", ""},                  {"TicketReward", ""},
    {"BounsModeSpinAgain", ""},
};

TEST_F(MyADTest, EveryVideoReportsShowPlayAndItsOutcomeWithThePlacementsLabel) {
    for (const auto& [adName, label] : kPlacements) {
        for (const bool watched : {true, false}) {
            SCOPED_TRACE(std::string(adName) + (watched ? " watched" : " closed early"));
            // All fourteen runs, seven placements each watched and closed early, share one
            // channel, so the ready list and recorded calls are set afresh for each.
            channel->readyAds = {adName};
            channel->calls.clear();
            std::vector<bool> played;

            // This query is part of the sequence: passing false for a ready video sends the show
            // event, and OpenVideo then sends the play event.
            ASSERT_TRUE(MyAD::IsVideoReady(adName, false));
            MyAD::OpenVideo(adName, [&](bool result) { played.push_back(result); });
            EXPECT_TRUE(played.empty()) << "the channel has not answered yet";
            ASSERT_TRUE(channel->AnswerVideo(watched));

            std::vector<std::string> expected = {Event("onVideoShow", label), Event("onVideoPlay", label)};
            // Completed is sent only for a watched video, while finish closes the sequence either
            // way.
            if (watched) expected.push_back(Event("onVideoCompleted", label));
            expected.push_back(Event("onVideoFinish", label));
            EXPECT_EQ(VideoEvents(), expected);
            EXPECT_EQ(played, std::vector<bool>{watched});
        }
    }
}

TEST_F(MyADTest, AReadinessTestSendsAShowEventOnlyForAReadyVideoShownInTheUI) {
    channel->readyAds = {AdNames::Video_DoubleCoin};
    // True as the second argument keeps a ready video from sending the show event. On the next
    // line the argument would allow it, but the video is not ready.
    EXPECT_TRUE(MyAD::IsVideoReady(AdNames::Video_DoubleCoin, true));
    EXPECT_FALSE(MyAD::IsVideoReady(AdNames::Video_BuyCoin, false));
    EXPECT_TRUE(VideoEvents().empty());
    EXPECT_TRUE(world.log().Contains("MyAD double_mfzs isReady = True"));
    EXPECT_TRUE(world.log().Contains("MyAD coin_mfzs isReady = False"));
}

// No video is marked ready, yet the query succeeds and the callback has run when the call returns.
// The expected list holds the four events and no OpenAd, so the channel still gets the reports of
// a video it was never asked to play.
TEST_F(MyADTest, TheTestAdSwitchGrantsEveryVideoWithinTheCallWithoutAskingTheChannel) {
    GameTest::isTestAd = true;
    std::optional<bool> played;

    EXPECT_TRUE(Halvex::IsRewardedVideoAvailable(AdNames::Video_Chest));
    Halvex::ShowRewardedVideo(AdNames::Video_Chest, [&](bool watched) { played = watched; });

    EXPECT_EQ(played, true);
    EXPECT_EQ(channel->calls, (std::vector<std::string>{Event("onVideoShow", ""), Event("onVideoPlay", ""),
                                                        Event("onVideoCompleted", ""), Event("onVideoFinish", "")}));
}

TEST_F(MyADTest, AChannelThatNeverAnswersFailsTheVideoOnceAndItsLateAnswerIsIgnored) {
    std::vector<bool> played;
    MyAD::OpenVideo(AdNames::Video_BuyCoin, [&](bool watched) { played.push_back(watched); });

    world.Step(119, 1.0);  // the channel has 120 s to answer
    EXPECT_TRUE(played.empty());
    engine::Time::SetTimeScale(0.0f);  // the deadline runs on real time
    // Brings the total to 121 s, past the limit, although game time stands still.
    world.Step(2, 1.0);
    EXPECT_EQ(played, std::vector<bool>{false});

    // The request has already failed, so this answer must add neither a second result nor further
    // events; the checks below cover both.
    channel->AnswerVideo(true);
    EXPECT_EQ(played, std::vector<bool>{false});
    EXPECT_EQ(VideoEvents(), (std::vector<std::string>{Event("onVideoPlay", "trwk_AD_coin"),
                                                       Event("onVideoFinish", "trwk_AD_coin")}));
}

TEST_F(MyADTest, AVideoAnsweredInTimeDropsItsDeadline) {
    std::vector<bool> played;
    MyAD::OpenVideo(AdNames::Video_BuyCoin, [&](bool watched) { played.push_back(watched); });
    world.Step(10, 1.0);
    ASSERT_TRUE(channel->AnswerVideo(true));

    // 10 s before the answer and 130 s after it make 140 s, well past the 120 s limit. A deadline
    // left running would have added a second result and a log line by now.
    world.Step(130, 1.0);
    EXPECT_EQ(played, std::vector<bool>{true});
    EXPECT_FALSE(world.log().Contains("gave no answer in time"));
}

TEST_F(MyADTest, InterstitialsIgnoreEmptyNamesAndOpenByLevelOnlyWhereTheChannelAllows) {
    // Empty names and the negative level are dropped before the channel is even asked whether the
    // level allows an ad, hence no recorded calls at all.
    MyAD::OpenPlaque("");
    MyAD::ClosePlaque("");
    MyAD::OpenPlaqueByLevel("", 3);
    MyAD::OpenPlaqueByLevel(AdNames::Plaque_LevelWin, -1);
    EXPECT_TRUE(channel->TakeCalls().empty());

    MyAD::OpenPlaqueByLevel(AdNames::Plaque_LevelWin, 2);
    // From here the channel refuses: the level query is still recorded for level_fail, but no
    // OpenAd follows it. The banner does not depend on this answer.
    channel->allowedInLevel = false;
    MyAD::OpenPlaqueByLevel(AdNames::Plaque_LevelFail, 2);
    MyAD::OpenBanner();
    MyAD::CloseBanner();
    EXPECT_EQ(channel->calls, (std::vector<std::string>{"IsAdBeOpenInLevel(level_win, 2)", "OpenAd(level_win, none)",
                                                        "IsAdBeOpenInLevel(level_fail, 2)", "OpenAd(banner, none)",
                                                        "CloseAd(banner)"}));
}

TEST_F(MyADTest, TheCrossPromotionItemStartsHiddenAndFollowsTheFront) {
    Halvex::ShowCrossPromo();  // no holder yet: nothing to do

    engine::Object* holder = engine::Object::Create("Hutui");
    engine::Object* itemObject = engine::Object::Create("Item", holder);
    auto* item = itemObject->AddComponent<engine::CrossPromoItemView>();
    // The holder's component links the front to the item beneath it. After one step the item is
    // hidden, and from then on the front's show and hide calls reach it.
    holder->AddComponent<MyHutui>();
    world.Step();
    EXPECT_FALSE(item->IsVisible());

    Halvex::ShowCrossPromo();
    EXPECT_TRUE(item->IsVisible());
    Halvex::HideCrossPromo();
    EXPECT_FALSE(item->IsVisible());
}

}  // namespace
