#include "liveops/chest/chest_manager.h"

#include "engine/platform/preferences.h"

namespace Pelmak::Chest {

using engine::Preferences;

int ChestManager::Keys() {
    if (!s_Loaded) {
        s_Keys = Preferences::GetInt(KeysPlayerPrefKey, 0);
        s_Loaded = true;
    }
    return s_Keys;
}

void ChestManager::SetKeys(int keys) {
    s_Keys = keys;
    s_Loaded = true;
    Preferences::SetInt(KeysPlayerPrefKey, s_Keys);
    Preferences::Save();
}

void ChestManager::RewardKey() {
    s_HasKeyBeenRewarded = true;
    SetKeys(Keys() + 1);
}

void ChestManager::ConsumeKeys() { SetKeys(0); }

void ChestManager::RemoveLastKey() {
    s_HasKeyBeenRewarded = false;
    SetKeys(Keys() - 1);
}

int ChestManager::ChestsOpenedCount() { return Preferences::GetInt(ChestCountPlayerPrefKey, 0); }

void ChestManager::ChestOpened() { Preferences::SetInt(ChestCountPlayerPrefKey, ChestsOpenedCount() + 1); }

int ChestManager::LastKeyLevel() { return Preferences::GetInt(LastKeyLevelPrefKey, -1); }

void ChestManager::SetLastKeyLevel(int level) { Preferences::SetInt(LastKeyLevelPrefKey, level); }

void ChestManager::ResetForTests() {
    s_Loaded = false;
    s_Keys = 0;
    s_HasKeyBeenRewarded = false;
}

}  // namespace Pelmak::Chest
