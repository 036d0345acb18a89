#pragma once
// The real game scene at its main menu, with the given race saved as the one to play next.

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "flow/data_manager.h"
#include "race/pendulum_obstacle_controller.h"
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

// The scripted finger never dodges, and a pendulum knocks any racer off the slide: whether that lands it on the
// tube again or in the void depends on the race's every detail. A test that asks for a finish takes them away.
inline void TakeAwayThePendulums() {
    for (PendulumObstacleController* pendulum : engine::FindObjectsOfType<PendulumObstacleController>()) {
        pendulum->object().SetActive(false);
    }
}

}  // namespace race_test
