#pragma once
// The real game scene from a fresh saved state: opened at its main menu, then its race started by the
// coordinator's start control and run to the end of the countdown.

#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "engine/input/screen.h"
#include "engine/testing/test_world.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "race/player_controller.h"
#include "screens/main_menu_view.h"

namespace race_test {

inline testing::AssertionResult OpenGameSceneMenu(engine::testing::TestWorld& world) {
    engine::Screen::SetSize(1080, 1920);
    DataManager::ResetState();
    GameManager::GameStarted = false;
    content::RegisterGameScenes();
    world.LoadScene("game");
    if (!GameManager::Instance()) return testing::AssertionFailure() << "the game scene has no coordinator";
    // The menu is published on the coordinator's first frame.
    if (!world.StepUntil([] {
            const MainMenuView* menu = MainMenuView::Instance();
            return menu && menu->IsVisible();
        }, 120)) {
        return testing::AssertionFailure() << "the main menu never showed";
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult StartGameSceneRace(engine::testing::TestWorld& world) {
    PlayerController* player = PlayerController::Instance();
    if (!player) return testing::AssertionFailure() << "the game scene has no player";
    GameManager::Instance()->GameStartBtn();
    if (!world.StepUntil([&] { return player->ControlEnabled; }, 300)) {
        return testing::AssertionFailure() << "the countdown never ended";
    }
    return testing::AssertionSuccess();
}

}  // namespace race_test
