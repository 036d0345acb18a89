#include "race/obstacle_tramp_manager.h"

#include "engine/core/log.h"

void ObstacleTrampManager::SpawnObstaclesAndTramps(int raceNum, float startingPosition) {
    engine::Log::Debug("[ObstacleTrampManager:SpawnObstaclesAndTramps] no obstacle templates: race {0} gets none "
                       "from {1}",
                       raceNum, startingPosition);
}
