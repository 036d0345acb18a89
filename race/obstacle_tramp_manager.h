#pragma once
// Places the obstacles and trampolines along the slide. Their templates come with the slide's furniture; until
// then a request places nothing and says so.

#include "flow/base/singleton_mb.h"

class ObstacleTrampManager : public SingletonMB<ObstacleTrampManager> {
public:
    void SpawnObstaclesAndTramps(int raceNum, float startingPosition);
};
