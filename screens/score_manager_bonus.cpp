// The bonus modes' run score and the target mode's coin pickups.

#include "engine/math/mathf.h"
#include "flow/data_manager.h"
#include "screens/score_manager.h"

void ScoreManager::AddTargetModeScore(int points) {
    TargetModeScore = engine::Mathf::SaturatingAdd(TargetModeScore, points);
}

void ScoreManager::CollectTargetCoins(int amount) {
    TargetModeCoinCount = engine::Mathf::SaturatingAdd(TargetModeCoinCount, amount);
    DataManager::SetGems(engine::Mathf::SaturatingAdd(DataManager::GetGems(), amount));
}
