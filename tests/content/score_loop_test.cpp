// A won race from the menu and back, as a player presses through it: the race-won view's collect, the coins'
// landing on its counter, the continue, and the menu again with the saved balance up by the race total.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/preferences.h"
#include "engine/ui/selectable.h"
#include "flow/scene_manager.h"
#include "screens/score_manager.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class ScoreLoopTest : public RaceFlowFixture {
protected:
    ~ScoreLoopTest() override { GameManager::BonusModeEnabled = false; }

    // Bonus modes on and their videos ready, once the configuration chain has set its own switch.
    void SwitchBonusModesOn() {
        OpenMenuAfterTheConfigurationChain();
        GameManager::BonusModeEnabled = true;
        channel->readyAds = {"BounsModeMultiReward", "TargetModePlayAgain"};
    }

    // From the menu to the race-won view, first place: the player rides off the slide's end into the pool.
    void WinARace() {
        OpenMenu();
        StartRace();
        player().SetRacePosition(0);
        player().characterController->SetFollowOffset(Kestrune::SceneManager::Instance()->SpawnedSceneLength() -
                                                      15.0f);
        ASSERT_TRUE(world.StepUntil([] { return !GameManager::GameStarted; }, 600));
        ASSERT_TRUE(world.StepUntil([] { return Shown<SuccessView>(); }, 600));
    }
};

bool Usable(const engine::Object& control) {
    const auto* selectable = control.GetComponent<engine::Selectable>();
    return control.activeInHierarchy() && selectable && selectable->interactable();
}

TEST_F(ScoreLoopTest, AWonRaceIsCollectedAndContinuedToTheMenuWithTheBalanceUpByItsTotal) {
    const int before = DataManager::GetGems();
    WinARace();

    SuccessView& won = *SuccessView::Instance();
    const int total = ScoreManager::Instance()->m_TotalCurrentSessionCollectedCoins;
    ASSERT_GT(total, 0) << "first place earns a place bonus";
    Tap(*won.m_CollectButtons->m_CollectBtn);
    EXPECT_EQ(engine::Preferences::GetInt("Gems", -1), before + total) << "saved before the coins land";
    EXPECT_EQ(won.m_CoinsAmountText->text(), std::to_string(before));
    ASSERT_TRUE(world.StepUntil([&] { return won.m_CoinsAmountText->text() == std::to_string(before + total); }, 600));

    ASSERT_TRUE(world.StepUntil([&] { return Usable(*won.m_RestartButton); }, 300));
    Tap(*won.m_RestartButton);
    ASSERT_TRUE(world.StepUntil([] { return Shown<MainMenuView>(); }, 600));
    EXPECT_FALSE(won.IsVisible());
    EXPECT_EQ(DataManager::GetGems(), before + total);
}

// With bonus modes on and their videos ready, the offer of the bonus modes takes the continue's place once the bar
// has run and the coins have landed; it carries a continue of its own, and each mode's button launches that mode.
TEST_F(ScoreLoopTest, WithBonusModesOnTheWonRaceOffersThemBesideItsOwnContinue) {
    SwitchBonusModesOn();
    WinARace();
    SuccessView& won = *SuccessView::Instance();
    engine::Object& offer = *won.BonusModeContainer;
    EXPECT_FALSE(offer.activeInHierarchy()) << "hidden at the finish";
    Tap(*won.m_CollectButtons->m_CollectBtn);
    ASSERT_TRUE(world.StepUntil([&] { return offer.activeInHierarchy(); }, 300));
    EXPECT_FALSE(won.m_RestartButton->activeInHierarchy());
    for (const char* mode : {"PlayTarget", "PlayEndless", "PlayBowling"}) {
        EXPECT_NE(offer.transform().Find(mode), nullptr) << mode;
    }

    Tap(offer.transform().Find("PlayEndless")->object());
    world.Step(65);
    EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::Endless);
}

TEST_F(ScoreLoopTest, TheBonusModeOffersContinueReturnsToTheMenu) {
    SwitchBonusModesOn();
    WinARace();
    SuccessView& won = *SuccessView::Instance();
    Tap(*won.m_CollectButtons->m_CollectBtn);
    ASSERT_TRUE(world.StepUntil([&] { return won.BonusModeContainer->activeInHierarchy(); }, 300));
    Tap(won.BonusModeContainer->transform().Find("BonusModeContinue")->object());
    ASSERT_TRUE(world.StepUntil([] { return Shown<MainMenuView>(); }, 600));
    EXPECT_FALSE(won.IsVisible());
}

}  // namespace
