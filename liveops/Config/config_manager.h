#pragma once
// The remote configuration: named typed properties (truth values, integers, floats, texts) that tune the game
// without a release. One document a run, from the object store, else the fallback address, else the copy cached
// by an earlier run, else the packaged copy. A document that does not decode or process is never cached and
// passes the turn to the next source.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "liveops/Config/config_admin_model.h"
#include "liveops/support/value_conversion.h"

namespace Pelmak::Config {

using OnInitEventHandler = std::function<void()>;
using OnErrorEventHandler = std::function<void(const std::string& error)>;

class ConfigManager {
public:
    // Starts loading; exactly one of OnInit and OnError follows, never during the call. A second call while
    // loading or after a success is ignored with a warning.
    static void Init();

    static bool HasConfigProperty(std::string_view propertyName);
    // No value, with an error line, when the property is missing.
    static Records::Value GetConfigProperty(std::string_view propertyName);
    // T is bool, int, float or std::string. A missing property gives T's zero with an error line; a value that
    // does not convert to T gives T's zero with a warning.
    template <typename T>
    static T GetConfigProperty(std::string_view propertyName);
    // False, with `value` at T's zero and nothing logged, when the property is missing or does not convert.
    template <typename T>
    static bool GetConfigProperty(std::string_view propertyName, T& value);
    template <typename T>
    static bool ConfigProperty(std::string_view prop, T& value) {
        return GetConfigProperty(prop, value);
    }
    static void SetConfigProperty(std::string_view propertyName, Records::Value propertyValue);
    static void LogConfig();

    static int Version() { return s_Version; }
    static bool Initialised() { return s_Initialised; }

    static engine::Event<void()> OnInit;
    static engine::Event<void(const std::string&)> OnError;

    // Back to the state before the first Init, events unsubscribed.
    static void ResetForTests();

    // The property map of a document, or nothing when it is not one (also logged).
    static std::optional<std::map<std::string, Records::Value, std::less<>>> ProcessConfigData(std::string_view text);

private:
    static engine::Routine LoadConfig();
    static engine::Routine FailAfterAFrame(std::string error);
    // True when the text processed; then it is cached and in use.
    static bool Accept(const std::string& text);
    static void Fail(const std::string& error);
    static std::optional<Records::Value> Typed(std::string_view propertyName, Records::FieldKind kind);

    template <typename T>
    static constexpr Records::FieldKind KindFor() {
        if constexpr (std::is_same_v<T, bool>)
            return Records::FieldKind::Bool;
        else if constexpr (std::is_same_v<T, int>)
            return Records::FieldKind::Int;
        else if constexpr (std::is_same_v<T, float>)
            return Records::FieldKind::Float;
        else
            return Records::FieldKind::Text;
    }

    static inline int s_Version = 0;
    static inline bool s_Initialised = false;
    // The load chain in progress; it also ends when its host goes with a scene.
    static inline engine::RoutineHandle s_Loading;
    static inline std::optional<ConfigAdminModel> s_AdminModel;
    static inline std::map<std::string, Records::Value, std::less<>> s_ConfigMap;
    static inline std::deque<std::string> s_PendingConfigUris;
};

template <typename T>
T ConfigManager::GetConfigProperty(std::string_view propertyName) {
    if (!HasConfigProperty(propertyName)) {
        GetConfigProperty(propertyName);
        return T{};
    }
    if (auto typed = Typed(propertyName, KindFor<T>())) return std::get<T>(*typed);
    return T{};
}

template <typename T>
bool ConfigManager::GetConfigProperty(std::string_view propertyName, T& value) {
    value = T{};
    if (!HasConfigProperty(propertyName)) return false;
    auto typed = Typed(propertyName, KindFor<T>());
    if (!typed) return false;
    value = std::get<T>(*typed);
    return true;
}

}  // namespace Pelmak::Config
