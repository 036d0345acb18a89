#pragma once
// The game's static access to the preference store in use. Until one is in use, reads give their default and
// writes do nothing (the first such write logs an error, so a missing set-up is seen without flooding the log).

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/preference_store.h"

namespace engine {

class Preferences {
public:
    // nullptr stops using any store.
    static void Use(std::shared_ptr<PreferenceStore> store);
    static std::shared_ptr<PreferenceStore> Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static PreferenceStore::Kind KindOf(std::string_view key);
    static bool CopyKey(std::string_view from, std::string_view to);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static bool Save();

private:
    // The store in use for a write, or nullptr after reporting that there is none.
    static std::shared_ptr<PreferenceStore> StoreForWrite();
};

}  // namespace engine
