/*
 * Goes through the store's integer calls; HasKey is asked first, which tells a missing key from a
 * stored false.
 */
#include "screens/bool_preferences.h"

#include "engine/platform/preferences.h"

void BoolPreferences::SetBool(std::string_view id, bool b) { engine::Preferences::SetInt(id, b ? 1 : 0); }

bool BoolPreferences::GetBool(std::string_view id, bool& b) {
    b = false;
    if (!engine::Preferences::HasKey(id)) return false;
    b = engine::Preferences::GetInt(id) == 1;
    return true;
}
