/*
 * Reads and writes preferences under a common key prefix and keeps a separate in-memory map of
 * options. The two meet when the map is first built, from the stored shake and sound switches.
 * After that neither follows the other: SetBool does not change what GetData returns, and SetData
 * saves nothing.
 */
#include "flow/game_data.h"

#include "engine/platform/preferences.h"

using engine::Preferences;

namespace {
std::string Key(const std::string& name) { return GameData::kPrefix + name; }
}  // namespace

int GameData::GetInt(const std::string& name, int defaultValue) { return Preferences::GetInt(Key(name), defaultValue); }

void GameData::SetInt(const std::string& name, int value) { Preferences::SetInt(Key(name), value); }

bool GameData::GetBool(const std::string& name, bool defaultValue) {
    // The default travels as 1 or 0, so a missing key gives back the caller's default after the
    // comparison.
    return Preferences::GetInt(Key(name), defaultValue ? 1 : 0) == 1;
}

void GameData::SetBool(const std::string& name, bool value) { Preferences::SetInt(Key(name), value ? 1 : 0); }

float GameData::GetFloat(const std::string& name, float defaultValue) {
    return Preferences::GetFloat(Key(name), defaultValue);
}

void GameData::SetFloat(const std::string& name, float value) { Preferences::SetFloat(Key(name), value); }

std::string GameData::GetString(const std::string& name, const std::string& defaultValue) {
    return Preferences::GetString(Key(name), defaultValue);
}

void GameData::SetString(const std::string& name, const std::string& value) { Preferences::SetString(Key(name), value); }

void GameData::SetData(const std::string& name, Value value) {
    if (name.empty()) return;
    Options().insert_or_assign(name, std::move(value));
}

// The pointer leads into the map itself: adding other options leaves it valid, while setting the
// same name changes the value behind it.
const GameData::Value* GameData::GetData(const std::string& name) {
    auto& options = Options();
    auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second;
}

// The sound and shake options are read once, when the store is first used.
std::map<std::string, GameData::Value>& GameData::Options() {
    static std::map<std::string, Value> options{
        {kOptionShake, GetBool(kOptionShake, true)},
        {kOptionSound, GetBool(kOptionSound, true)},
    };
    return options;
}
