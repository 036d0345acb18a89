// The race's screens drawn through the GL backend in a virtual X server, each written as a PNG into the build
// folder: the heads-up display mid-race with its place and a toast, the race-won view once the collected coins
// have landed on its counter, its offer of the bonus modes, the end-of-level chest over it, and the bonus runs'
// result layout.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/scene_manager.h"
#include "screens/chest_manager.h"
#include "screens/notification_view.h"
#include "screens/score_manager.h"
#include "screens/target_success_view.h"
#include "tests/content/screenshot/screen_window.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class ScoreScreenshot : public ScreenWindow, public RaceFlowFixture {
protected:
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        OpenMenu();
        StartRace();
    }

    // Not one colour: a blank or half-drawn frame has far fewer differing pixels.
    static void ExpectNotBlank(const Picture& picture) {
        EXPECT_GT(picture.CountStrokes(picture.Bounds()), picture.width() * picture.height() / 50);
    }

    // The player first across the line and into the pool, and the race-won view up with the player's row filled.
    SuccessView& WinTheRace() {
        player().SetRacePosition(0);
        player().characterController->SetFollowOffset(Kestrune::SceneManager::Instance()->SpawnedSceneLength() -
                                                       15.0f);
        EXPECT_TRUE(world.StepUntil([] { return !GameManager::GameStarted; }, 600));
        EXPECT_TRUE(world.StepUntil([] { return Shown<SuccessView>(); }, 600));
        SuccessView& won = *SuccessView::Instance();
        won.m_LeaderBoardPosUIs.front()->ShowPosition(true, DataManager::GetNickName(),
                                                       ScoreManager::Instance()->PlayerRacePositionBonusCoins(), 0);
        return won;
    }

    static constexpr int kGlyphStrokes = 40;  // a line of a few glyphs at the HUD's size has far more
};

TEST_F(ScoreScreenshot, TheHudShowsThePlaceAndAToast) {
    world.StepSeconds(1.0);
    ScoreManager& score = *ScoreManager::Instance();
    score.BonusKillCoin();
    world.Step(10);
    const Picture picture = Draw("score-hud");
    ExpectNotBlank(picture);

    const engine::Text& place = *gameView().m_PlayerPosAll.front();
    // The race director's sort tells the player its place as the race runs.
    ASSERT_EQ(place.text(), "第" + std::to_string(player().currentRacePos + 1) + "名");
    EXPECT_GT(StrokesIn(picture, place.rectTransform()), kGlyphStrokes) << "glyph strokes inside the place";
    const auto& toasts = NotificationView::Instance()->NotifList();
    ASSERT_FALSE(toasts.empty());
    const engine::Text& label = *toasts.back()->text();
    ASSERT_EQ(label.text(), "击杀 +5");
    EXPECT_GT(StrokesIn(picture, label.rectTransform()), kGlyphStrokes) << "glyph strokes inside the toast";
    // A kill's toast stands at 0.75 of the screen's height, not where the template was built.
    const engine::Rect toast = Picture::ScreenRect(engine::RectTransform::On(toasts.back()->object()));
    EXPECT_NEAR(toast.center().y, 0.75f * static_cast<float>(kHeight), 0.02f * kHeight);
    EXPECT_LE(toast.xMax(), static_cast<float>(kWidth)) << "the toast fits on the screen";
}

TEST_F(ScoreScreenshot, TheRaceWonViewShowsTheNewBalanceAfterTheCollect) {
    SuccessView& won = WinTheRace();
    ScoreManager::Instance()->FinishCollectClicked(1);
    const std::string balance = std::to_string(DataManager::GetGems());
    ASSERT_TRUE(world.StepUntil([&] { return won.m_CoinsAmountText->text() == balance; }, 600));
    world.Step(3);
    const Picture picture = Draw("score-success");
    ExpectNotBlank(picture);
    EXPECT_GT(StrokesIn(picture, won.m_CoinsAmountText->rectTransform()), kGlyphStrokes);
    EXPECT_GT(StrokesIn(picture, won.m_LeaderBoardPosUIs.front()->Nickname->rectTransform()), kGlyphStrokes);
    ExpectDrawn(picture, engine::RectTransform::On(*won.m_RestartButton), picture.MostCommon(picture.Bounds()),
                "RestartButton");
    EXPECT_FALSE(GameView::Instance()->IsVisible()) << "the heads-up display stays hidden behind the won view";
}

// Bonus modes on and their videos ready, once the configuration chain has set its own switch.
class BonusOfferScreenshot : public ScoreScreenshot {
protected:
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        OpenMenuAfterTheConfigurationChain();
        GameManager::BonusModeEnabled = true;
        channel->readyAds = {"BounsModeMultiReward", "TargetModePlayAgain"};
        StartRace();
    }
    void TearDown() override { GameManager::BonusModeEnabled = false; }
};

// The offer of the three modes and its own continue stand in the continue's place.
TEST_F(BonusOfferScreenshot, TheRaceWonViewOffersTheBonusModes) {
    SuccessView& won = WinTheRace();
    ScoreManager::Instance()->FinishCollectClicked(1);
    ASSERT_TRUE(world.StepUntil([&] { return won.BonusModeContainer->activeInHierarchy(); }, 600));
    world.StepSeconds(1.0);
    const Picture picture = Draw("score-success-bonus-modes");
    ExpectNotBlank(picture);
    const engine::Color32 background = picture.MostCommon(picture.Bounds());
    for (const char* control : {"PlayTarget", "PlayEndless", "PlayBowling", "BonusModeContinue"}) {
        const engine::Transform* shown = won.BonusModeContainer->transform().Find(control);
        ASSERT_NE(shown, nullptr) << control;
        ExpectDrawn(picture, engine::RectTransform::On(shown->object()), background, control);
    }
}

TEST_F(ScoreScreenshot, TheChestShowsOverTheRaceWonView) {
    WinTheRace();
    PelmakChest::ChestManager& chest = *PelmakChest::ChestManager::Instance;
    chest.ShowChest();
    world.StepSeconds(1.2);
    ASSERT_TRUE(chest.ClaimButton->activeInHierarchy());
    Draw("score-chest");  // the chest's camera fills its texture while this frame is drawn
    world.Step(2);
    const Picture picture = Draw("score-chest");
    // The chest stands out of its picture's background, and the claim out of the backdrop around.
    const engine::RectTransform& shown = engine::RectTransform::On(*engine::FindObject("ChestPicture"));
    ExpectDrawn(picture, shown, picture.MostCommon(Picture::ScreenRect(shown)), "ChestPicture");
    ExpectDrawn(picture, "ClaimButton", picture.MostCommon(picture.Bounds()));
}

TEST_F(ScoreScreenshot, TheBonusRunsResultShowsItsBannerAndTotals) {
    TargetSuccessView& view = *TargetSuccessView::Instance();
    view.SetValues(GameMode::TargetMode, 120, 35);
    view.Show();
    world.StepSeconds(0.5);
    const Picture picture = Draw("score-target");
    ExpectNotBlank(picture);
    EXPECT_EQ(view.m_TotalLabel->text(), "155");
    for (const engine::Ref<engine::Text>& label : {view.m_ScoreLabel, view.m_CoinsLabel, view.m_TotalLabel}) {
        EXPECT_GT(StrokesIn(picture, label->rectTransform()), kGlyphStrokes / 4) << label->text();
    }
    ExpectDrawn(picture, engine::RectTransform::On(*view.m_TargetModeBanner), picture.MostCommon(picture.Bounds()),
                "TargetModeBanner");
}

}  // namespace
