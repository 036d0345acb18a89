// The end-of-level chest over the race-won view: shown, claimed, paid once from the remote property, closed.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/core/object.h"
#include "flow/data_manager.h"
#include "liveops/Config/config_manager.h"
#include "flow/environment_manager.h"
#include "screens/chest_manager.h"
#include "screens/pelmak_chest_controller.h"
#include "score_fixture.h"

namespace {

using Pelmak::Config::ConfigManager;
using score_testing::kStartBalance;

// Adds a chest, its controller and a leaderboard dock to the won view of ScoreFixture. The chest's
// parts are wired by hand, and the tests drive it by showing, claiming and stepping the world,
// then read which objects are active.
class ChestTest : public score_testing::ScoreFixture, public ::testing::Test {
protected:
    ChestTest() {
        // The config properties are static, so they are cleared before and after each test; a
        // reward set by one would otherwise pay in the next.
        ConfigManager::ResetForTests();
        engine::World::BuildScope build(world.world());
        engine::Object* root = engine::Object::Create("EndLevelChest");
        chest = root->AddComponent<PelmakChest::ChestManager>();
        chest->BgCanvas = engine::Object::Create("Backdrop", root);
        chest->ChestCamera = engine::Object::Create("ChestCamera", root);
        chest->ClaimButton = engine::Object::Create("Claim", root);
        controller = engine::Object::Create("Chest")->AddComponent<PelmakChestController>();
        controller->m_ChestObject = engine::Object::Create("Model", &controller->object());
        controller->m_Rays = engine::Object::Create("Rays", &controller->object());
        chest->Controller = controller;
        // All three start hidden, so finding one active later means that the chest has shown it.
        for (const engine::Ref<engine::Object>& hidden : {chest->BgCanvas, chest->ChestCamera, chest->ClaimButton}) {
            hidden->SetActive(false);
        }
        dock = engine::Object::Create("Dock", &success->object());
        success->m_LeaderBoardDock = &engine::RectTransform::On(*dock);
    }
    ~ChestTest() override { ConfigManager::ResetForTests(); }

    // Brings the chest to its opened state, before it closes itself. The claims follow each other
    // without a frame between them, as a double press would. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void ShowAndClaim(int claims) {
        chest->ShowChest();
        world.StepSeconds(1.1);
        ASSERT_TRUE(chest->ClaimButton->activeSelf()) << "the claim is offered after a second";
        for (int i = 0; i < claims; ++i) chest->ClaimChest();
        world.StepSeconds(1.1);
    }

    // Closing has two sides: the chest's five objects are hidden, and the dock of the won view is
    // active again.
    bool Closed() const {
        return !chest->BgCanvas->activeSelf() && !chest->ChestCamera->activeSelf() &&
               !chest->ClaimButton->activeSelf() && !controller->m_ChestObject->activeSelf() &&
               !controller->m_Rays->activeSelf() && dock->activeSelf();
    }

    PelmakChest::ChestManager* chest = nullptr;
    PelmakChestController* controller = nullptr;
    engine::Object* dock = nullptr;
};

struct ClaimCase {
    const char* name;
    std::optional<int> property;  // "chest_reward_amount", absent when empty
    int startBalance;
    int claims;
    int balance;  // after the claim
};

class ChestClaimTest : public ChestTest, public ::testing::WithParamInterface<ClaimCase> {};

// Follows one claim from the property to the balance, then waits for the chest to close. The
// closing must come whatever the property holds, even when nothing is paid.
TEST_P(ChestClaimTest, TheClaimPaysThePropertyOnceAndAlwaysCloses) {
    const ClaimCase& c = GetParam();
    if (c.property) ConfigManager::SetConfigProperty("chest_reward_amount", *c.property);
    DataManager::SetGems(c.startBalance);
    // The dock and the restart button are switched off first, so that finding them active at the
    // end proves that closing the chest brought them back.
    dock->SetActive(false);
    success->m_RestartButton->SetActive(false);
    ShowAndClaim(c.claims);
    EXPECT_EQ(DataManager::GetGems(), c.balance);
    EXPECT_EQ(CoinsText(), std::to_string(c.balance)) << "the won view's counter shows the balance at once";
    EXPECT_TRUE(controller->m_Rays->activeSelf()) << "open, the chest shows its rays";

    world.StepSeconds(2.6);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(success->m_RestartButton->activeSelf()) << "the ending buttons follow the chest";
    // A missing property pays nothing but leaves a trace in the log.
    if (!c.property) {
        EXPECT_TRUE(world.log().Contains("missing config property chest_reward_amount"));
    }
    // The second claim in the same showing is refused with a log entry, and the balance has grown
    // only once.
    if (c.claims > 1) {
        EXPECT_TRUE(world.log().Contains("[ChestManager:ClaimChest]"));
    }
}

// A missing or negative amount leaves the balance as it was, so -40 takes nothing away. Near the
// maximum, 10 below the largest int plus 100 stops at the largest int instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Claims, ChestClaimTest,
                         ::testing::Values(ClaimCase{"Absent", std::nullopt, kStartBalance, 1, kStartBalance},
                                           ClaimCase{"HundredClaimedTwice", 100, kStartBalance, 2, kStartBalance + 100},
                                           ClaimCase{"Negative", -40, kStartBalance, 1, kStartBalance},
                                           ClaimCase{"NearTheMaximum", 100, std::numeric_limits<int>::max() - 10, 1,
                                                     std::numeric_limits<int>::max()}),
                         [](const auto& info) { return std::string(info.param.name); });

// The guard against a second payment lasts for one showing: two showings with one claim each pay 2
// * 100.
TEST_F(ChestTest, EachShowingPaysOnce) {
    ConfigManager::SetConfigProperty("chest_reward_amount", 100);
    ShowAndClaim(1);
    world.StepSeconds(2.6);
    ShowAndClaim(1);
    EXPECT_EQ(DataManager::GetGems(), kStartBalance + 200);
}

struct EnvironmentCase {
    int wonRaces;
    bool chest;
};

class ChestEnvironmentTest : public ChestTest, public ::testing::WithParamInterface<EnvironmentCase> {};

// With 5 or 10 won races the chest follows the coins; with 4 or 11 the ending buttons do.
TEST_P(ChestEnvironmentTest, ARaceThatCompletesAnEnvironmentEndsOnTheChestOnceTheCoinsLand) {
    {
        engine::World::BuildScope build(world.world());
        engine::Object::Create("Environments")->AddComponent<EnvironmentManager>();
    }
    // The number of won races must be in place before the race is ridden and collected, since it
    // decides between the chest and the buttons.
    DataManager::GetRaceSettings().RaceNum = GetParam().wonRaces;
    success->Show();
    RideRace(12, 0, 1);
    score->FinishCollectClicked(1);
    success->m_RestartButton->SetActive(false);
    // The counter's text marks the moment when the coins have landed: 12 collected once bring it
    // to the start balance plus 12. The chest must not be judged earlier.
    ASSERT_TRUE(world.StepUntil([&] { return CoinsText() == std::to_string(kStartBalance + 12); }, 600));
    EXPECT_EQ(chest->BgCanvas->activeSelf(), GetParam().chest);
    EXPECT_EQ(success->m_RestartButton->activeSelf(), !GetParam().chest) << "else the ending buttons show at once";
}

// The new environment's popup leaves for the menu before the coins land: the chest does not follow there.
TEST_F(ChestTest, CoinsLandingAfterTheWonViewWasLeftShowNoChest) {
    {
        engine::World::BuildScope build(world.world());
        engine::Object::Create("Environments")->AddComponent<EnvironmentManager>();
    }
    // Five won races would bring the chest, as in the table below, so only leaving the view can
    // keep it away.
    DataManager::GetRaceSettings().RaceNum = 5;
    success->Show();
    RideRace(12, 0, 1);
    score->FinishCollectClicked(1);
    success->m_RestartButton->SetActive(false);
    world.Step();
    // Hidden one frame after the collect, while the coins are still on their way; the 5 s that
    // follow give them time to land.
    success->Hide();
    world.StepSeconds(5.0);
    EXPECT_FALSE(chest->BgCanvas->activeSelf());
    EXPECT_FALSE(success->m_RestartButton->activeSelf());
    EXPECT_EQ(DataManager::GetGems(), kStartBalance + 12) << "the collect has paid all the same";
}

INSTANTIATE_TEST_SUITE_P(WonRaces, ChestEnvironmentTest,
                         ::testing::Values(EnvironmentCase{4, false}, EnvironmentCase{5, true},
                                           EnvironmentCase{10, true}, EnvironmentCase{11, false}));

}  // namespace
