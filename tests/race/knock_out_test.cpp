#include "content/game_scenes.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "race/char_rigid_controller.h"
#include "race/player_controller.h"
#include "race_fixture.h"
#include "screens/failure_view.h"
#include "screens/main_menu_view.h"
#include "screens/success_view.h"

namespace race_test {
namespace {

// A player thrown off the slide far from any tube falls past the track; the race must end in a knock-out, not
// leave the player falling for ever.
TEST(KnockOut, PlayerFallingPastTheTrackIsKnockedOut) {
    engine::testing::TestWorld world;
    engine::Screen::SetSize(1080, 1920);
    DataManager::ResetState();
    GameManager::GameStarted = false;
    content::RegisterGameScenes();
    world.LoadScene("game");
    ASSERT_TRUE(world.StepUntil([] { return MainMenuView::Instance()->IsVisible(); }, 120));
    PlayerController* player = PlayerController::Instance();
    GameManager::Instance()->GameStartBtn();
    ASSERT_TRUE(world.StepUntil([&] { return player->ControlEnabled; }, 300));
    world.Step(60);

    CharController& racer = *player->characterController;
    racer.RoofTriggered();
    engine::Transform& body = racer.charRigidContainer->transform();
    body.SetPosition(body.position() + body.right() * 400.0f);
    ASSERT_TRUE(world.StepUntil([] { return FailureView::Instance()->IsVisible(); }, 60 * 30));
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_FALSE(SuccessView::Instance()->IsVisible());
    EXPECT_EQ(racer.characterStatus, CharacterStatus::ControlJumped);
}

}  // namespace
}  // namespace race_test
