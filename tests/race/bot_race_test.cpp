#include <vector>

#include <gtest/gtest.h>

#include "content/autoplay_start.h"
#include "game_at_race.h"
#include "race/bot_controller.h"
#include "race/bot_manager.h"
#include "race/char_controller.h"
#include "race/player_controller.h"
#include "race/race_manager.h"
#include "screens/success_view.h"

namespace race_test {
namespace {

bool AnyRacerBumped(const BotManager& bots) {
    for (const engine::Ref<BotController>& bot : bots.botControllers) {
        if (bot && bot->characterController->lastBumpedTime > 0.0f) return true;
    }
    return PlayerController::Instance()->characterController->lastBumpedTime > 0.0f;
}

// Race 3 of the real game with its full field: the scripted player rides it to the finish among 20 bots. A bot may
// knock the blind finger off the slide: that attempt ends in the failure view and the race is ridden again.
TEST(BotRace, RaceThreeRunsToTheFinishAmongTwentyBots) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(OpenGameAtRace(world, 3));
    content::StartAutoplayRaces();
    ASSERT_TRUE(world.StepUntil([] { return PlayerController::Instance()->ControlEnabled; }, 600));
    const BotManager& bots = *BotManager::Instance();
    ASSERT_EQ(bots.BotsCount(), 20);
    bool bumped = false;
    const bool won = world.StepUntil(
        [&] {
            bumped = bumped || AnyRacerBumped(bots);
            return SuccessView::Instance()->IsVisible();
        },
        60 * 600);
    EXPECT_TRUE(won);
    EXPECT_TRUE(bumped);
}

}  // namespace
}  // namespace race_test
