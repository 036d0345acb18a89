#include "liveops/chest/chest_manager.h"

#include "engine/platform/preferences.h"

namespace Pelmak::Chest {

using engine::Preferences;

int ChestManager::Keys() {
    if (!s_Keys) s_Keys = Preferences::GetInt(KeysPlayerPrefKey, 0);
    return *s_Keys;
}

void ChestManager::SaveKeys(int keys) {
    s_Keys = keys;
    Preferences::SetInt(KeysPlayerPrefKey, keys);
    Preferences::Save();
}

void ChestManager::RewardKey() {
    HasKeyBeenRewarded = true;
    SaveKeys(Keys() + 1);
}

void ChestManager::ConsumeKeys() { SaveKeys(0); }

void ChestManager::RemoveLastKey() {
    HasKeyBeenRewarded = false;
    SaveKeys(Keys() - 1);
}

int ChestManager::ChestsOpenedCount() { return Preferences::GetInt(ChestCountPlayerPrefKey, 0); }

void ChestManager::ChestOpened() { Preferences::SetInt(ChestCountPlayerPrefKey, ChestsOpenedCount() + 1); }

int ChestManager::LastKeyLevel() { return Preferences::GetInt(LastKeyLevelPrefKey, -1); }

void ChestManager::SetLastKeyLevel(int level) { Preferences::SetInt(LastKeyLevelPrefKey, level); }

void ChestManager::ResetState() {
    s_Keys.reset();
    HasKeyBeenRewarded = false;
}

}  // namespace Pelmak::Chest
