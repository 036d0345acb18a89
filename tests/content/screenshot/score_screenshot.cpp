// The race's screens drawn through the GL backend in a virtual X server, each written as a PNG into the build
// folder: the heads-up display mid-race with its place and a toast, and the race-won view once the collected coins
// have landed on its counter.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/scene_manager.h"
#include "screens/notification_view.h"
#include "screens/score_manager.h"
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

    static constexpr int kGlyphStrokes = 40;  // a line of a few glyphs at the HUD's size has far more
};

TEST_F(ScoreScreenshot, TheHudShowsThePlaceAndAToast) {
    world.StepSeconds(1.0);
    player().SetRacePosition(0);
    ScoreManager& score = *ScoreManager::Instance();
    score.UpdatePlayerPos();
    score.BonusKillCoin();
    world.Step(10);
    const Picture picture = Draw("score-hud");
    ExpectNotBlank(picture);

    const engine::Text& place = *gameView().m_PlayerPosAll.front();
    ASSERT_EQ(place.text(), "第1名");
    EXPECT_GT(StrokesIn(picture, place.rectTransform()), kGlyphStrokes) << "glyph strokes inside the place";
    const auto& toasts = NotificationView::Instance()->NotifList();
    ASSERT_FALSE(toasts.empty());
    const engine::Text& label = *toasts.back()->text();
    ASSERT_EQ(label.text(), "击杀 +5");
    EXPECT_GT(StrokesIn(picture, label.rectTransform()), kGlyphStrokes) << "glyph strokes inside the toast";
}

TEST_F(ScoreScreenshot, TheRaceWonViewShowsTheNewBalanceAfterTheCollect) {
    player().SetRacePosition(0);
    player().characterController->SetFollowOffset(Kestrune::SceneManager::Instance()->SpawnedSceneLength() - 15.0f);
    ASSERT_TRUE(world.StepUntil([] { return !GameManager::GameStarted; }, 600));
    coordinator().enteredPool();
    ASSERT_TRUE(world.StepUntil([] { return Shown<SuccessView>(); }, 200));
    SuccessView& won = *SuccessView::Instance();
    won.m_LeaderBoardPosUIs.front()->ShowPosition(true, DataManager::GetNickName(),
                                                   ScoreManager::Instance()->PlayerRacePositionBonusCoins(), 0);
    Tap(*won.m_CollectButtons->m_CollectBtn);
    const std::string balance = std::to_string(DataManager::GetGems());
    ASSERT_TRUE(world.StepUntil([&] { return won.m_CoinsAmountText->text() == balance; }, 600));
    world.Step(3);
    const Picture picture = Draw("score-success");
    ExpectNotBlank(picture);
    EXPECT_GT(StrokesIn(picture, won.m_CoinsAmountText->rectTransform()), kGlyphStrokes);
    EXPECT_GT(StrokesIn(picture, won.m_LeaderBoardPosUIs.front()->Nickname->rectTransform()), kGlyphStrokes);
    ExpectDrawn(picture, engine::RectTransform::On(*won.m_RestartButton), picture.MostCommon(picture.Bounds()),
                "RestartButton");
}

}  // namespace
