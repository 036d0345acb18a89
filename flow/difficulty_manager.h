#pragma once
// Per-race tuning hooks. Every hook hands its inputs back unchanged; they are the place where a harder or softer
// race would be shaped by race number.

#include "engine/math/math.h"
#include "flow/base/singleton_mb.h"

class DifficultyManager : public SingletonMB<DifficultyManager> {
public:
    float GetSceneLength(int raceNum, float length) const;
    float GetBotSpeedLength(int raceNum) const;
    float GetBoosterDuration(int raceNum, float duration) const;
    // (min, max) pairs.
    engine::Vector2 GetBoosterSpawnTimer(int raceNum, float min, float max) const;
    engine::Vector2 GetObstacleSpacing(int raceNum, float min, float max) const;
};
