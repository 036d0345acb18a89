#pragma once
// The real game scene at its main menu, with the given race saved as the one to play next.

#include "content/game_scenes.h"
#include "engine/input/screen.h"
#include "engine/testing/test_world.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "race/race_manager.h"
#include "screens/main_menu_view.h"

namespace race_test {

// False when the menu did not come up or the director reads another race.
inline bool OpenGameAtRace(engine::testing::TestWorld& world, int raceNum) {
    engine::Screen::SetSize(1080, 1920);
    DataManager::ResetState();
    RaceSettings saved;
    saved.RaceNum = raceNum;
    DataManager::SetRaceSettings(saved);
    DataManager::ResetState();
    GameManager::GameStarted = false;
    content::RegisterGameScenes();
    world.LoadScene("game");
    // The menu is published on the coordinator's first frame.
    return world.StepUntil([] {
               const MainMenuView* menu = MainMenuView::Instance();
               return menu && menu->IsVisible();
           }, 120) &&
           RaceManager::Instance()->m_RaceNum == raceNum;
}

}  // namespace race_test
