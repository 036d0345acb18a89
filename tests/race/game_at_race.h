#pragma once
// The real game scene at its main menu, with the given race saved as the one to play next.

#include "flow/data_manager.h"
#include "race/race_manager.h"
#include "tests/race/game_scene_race.h"

namespace race_test {

// False when the menu did not come up or the director reads another race.
inline bool OpenGameAtRace(engine::testing::TestWorld& world, int raceNum) {
    DataManager::ResetState();
    RaceSettings saved;
    saved.RaceNum = raceNum;
    DataManager::SetRaceSettings(saved);
    return OpenGameSceneMenu(world) && RaceManager::Instance()->m_RaceNum == raceNum;
}

}  // namespace race_test
