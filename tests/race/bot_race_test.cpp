/*
 * Plays one whole race through the running game, from the start button to an end screen. Once the
 * player has control, autoplay steers while the world is stepped, and the run must end in the
 * success view with at least one bump recorded among the racers.
 */
#include <vector>

#include <gtest/gtest.h>

#include "content/autoplay.h"
#include "game_at_race.h"
#include "race/bot_controller.h"
#include "race/bot_manager.h"
#include "race/char_controller.h"
#include "race/player_controller.h"
#include "race/race_manager.h"
#include "screens/failure_view.h"
#include "screens/success_view.h"

namespace race_test {
namespace {

bool AnyRacerBumped(const BotManager& bots) {
    for (const engine::Ref<BotController>& bot : bots.botControllers) {
        if (bot && bot->characterController->lastBumpedTime > 0.0f) return true;
    }
    return PlayerController::Instance()->characterController->lastBumpedTime > 0.0f;
}

// Race 3 of the real game with its full field: the scripted player rides it to the finish among 20 bots.
TEST(BotRace, RaceThreeRunsToTheFinishAmongTwentyBots) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(OpenGameAtRace(world, 3));
    GameManager* coordinator = GameManager::Instance();

    PlayerController* player = PlayerController::Instance();
    coordinator->GameStartBtn();
    ASSERT_TRUE(world.StepUntil([&] { return player->ControlEnabled; }, 300));
    const BotManager& bots = *BotManager::Instance();
    ASSERT_EQ(bots.BotsCount(), 20);
    TakeAwayThePendulums();
    content::StartAutoplay();
    bool bumped = false;
    const bool over = world.StepUntil(
        [&] {
            // Latched across the steps, so a bump still counts if lastBumpedTime is back at zero
            // by the finish.
            bumped = bumped || AnyRacerBumped(bots);
            return SuccessView::Instance()->IsVisible() || FailureView::Instance()->IsVisible();
        },
        60 * 240);
    // Running out of the 60 * 240 steps fails here, before the end screens are compared.
    ASSERT_TRUE(over);
    EXPECT_TRUE(SuccessView::Instance()->IsVisible());
    EXPECT_TRUE(bumped);
}

}  // namespace
}  // namespace race_test
