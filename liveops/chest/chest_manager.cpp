/*
 * Reads the key count from preferences once, then serves it from memory until ResetState forgets
 * it.
 */
#include "liveops/chest/chest_manager.h"

#include "engine/platform/preferences.h"

namespace Pelmak::Chest {

int ChestManager::Keys() {
    if (!s_Keys) s_Keys = engine::Preferences::GetInt(KeysPlayerPrefKey, 0);
    return *s_Keys;
}

void ChestManager::ResetState() {
    s_Keys.reset();
    HasKeyBeenRewarded = false;
}

}  // namespace Pelmak::Chest
