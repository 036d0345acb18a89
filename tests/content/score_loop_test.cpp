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

class ScoreLoopTest : public RaceFlowFixture {};

bool Usable(const engine::Object& control) {
    const auto* selectable = control.GetComponent<engine::Selectable>();
    return control.activeInHierarchy() && selectable && selectable->interactable();
}

TEST_F(ScoreLoopTest, AWonRaceIsCollectedAndContinuedToTheMenuWithTheBalanceUpByItsTotal) {
    OpenMenu();
    const int before = DataManager::GetGems();
    StartRace();
    player().SetRacePosition(0);
    player().characterController->SetFollowOffset(Kestrune::SceneManager::Instance()->SpawnedSceneLength() - 15.0f);
    ASSERT_TRUE(world.StepUntil([] { return !GameManager::GameStarted; }, 600));
    coordinator().enteredPool();
    ASSERT_TRUE(world.StepUntil([] { return Shown<SuccessView>(); }, 200));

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

}  // namespace
