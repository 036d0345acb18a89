#include "game_scene_race.h"
#include "race/char_rigid_controller.h"
#include "race_fixture.h"
#include "screens/failure_view.h"
#include "screens/success_view.h"

namespace race_test {
namespace {

// A player thrown off the slide far from any tube falls past the track; the race must end in a knock-out, not
// leave the player falling for ever.
TEST(FallPastTheTrack, PlayerIsKnockedOut) {
    engine::testing::TestWorld world;
    ASSERT_TRUE(OpenGameSceneMenu(world));
    ASSERT_TRUE(StartGameSceneRace(world));
    world.Step(60);

    CharController& racer = *PlayerController::Instance()->characterController;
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
