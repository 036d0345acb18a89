/*
 * Ignores the race number throughout and returns each range in the order given, without sorting or
 * clamping it.
 */
#include "flow/difficulty_manager.h"

float DifficultyManager::GetSceneLength(int /*raceNum*/, float length) const { return length; }

// Takes no length to pass on, so it answers 0 for every race.
float DifficultyManager::GetBotSpeedLength(int /*raceNum*/) const { return 0.0f; }

float DifficultyManager::GetBoosterDuration(int /*raceNum*/, float duration) const { return duration; }

engine::Vector2 DifficultyManager::GetBoosterSpawnTimer(int /*raceNum*/, float min, float max) const {
    return {min, max};
}

engine::Vector2 DifficultyManager::GetObstacleSpacing(int /*raceNum*/, float min, float max) const {
    return {min, max};
}
