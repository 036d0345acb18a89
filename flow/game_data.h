#pragma once
// A prefixed view of the preference store ("TARNWICK_" + name) and an in-memory map of options.

#include <map>
#include <string>
#include <variant>

class GameData {
public:
    using Value = std::variant<bool, int, float, std::string>;

    static constexpr const char* kPrefix = "TARNWICK_";
    static constexpr const char* kOptionSound = "opt_sound";
    static constexpr const char* kOptionShake = "opt_shake";

    static int GetInt(const std::string& name, int defaultValue);
    static void SetInt(const std::string& name, int value);
    // True only when the stored value is exactly 1.
    static bool GetBool(const std::string& name, bool defaultValue);
    static void SetBool(const std::string& name, bool value);
    static float GetFloat(const std::string& name, float defaultValue);
    static void SetFloat(const std::string& name, float value);
    static std::string GetString(const std::string& name, const std::string& defaultValue);
    static void SetString(const std::string& name, const std::string& value);

    // An empty name is ignored.
    static void SetData(const std::string& name, Value value);
    // Nothing when no option of that name is set.
    static const Value* GetData(const std::string& name);

private:
    static std::map<std::string, Value>& Options();
};
