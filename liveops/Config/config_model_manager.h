#pragma once
// The configuration model store: tables of typed records (shop items, achievements, rewards, A/B groups...)
// from one document of a given version, fetched from its remote address, else the cached copy, else the packaged
// one, with references between rows resolved by id. A version once loaded is read locally while it stays the
// configured one. A document that fails is never cached and leaves the model in memory as it was.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "liveops/Config/config_model.h"

namespace Pelmak::Config {

class ConfigModelManager {
public:
    static constexpr std::string_view VersionPlayerPrefKey = "pelmak:config:model:version";

    // `remoteConfigModelUri` ends with "/". One of OnInit and OnError follows, never during the call; a second
    // call while loading or after a success is ignored with a warning.
    static void Init(std::string remoteConfigModelUri, int version);
    // Loads the document at the address, falling back to the local copies of the current version.
    static void LoadRemoteConfigModel(std::string uri);
    // True when the text was a model document; it is then the model in use. OnInit or OnError follows at once.
    static bool ProcessConfigModel(std::string_view text);

    template <typename T>
    static std::shared_ptr<const ConfigModelTable> GetConfigModel() {
        return GetConfigModel(T::StaticType());
    }
    static std::shared_ptr<const ConfigModelTable> GetConfigModel(const Records::RecordType& type);
    template <typename T>
    static std::shared_ptr<T> GetConfigModelObject(std::string_view id) {
        const auto table = GetConfigModel<T>();
        return table && !id.empty() ? table->template Get<T>(id) : nullptr;
    }
    static Records::RecordPtr GetConfigModelObject(std::string_view typeName, std::string_view id);
    // The first record, in table order, whose property of that name equals the value (same kind, same value).
    static Records::RecordPtr GetConfigModelObjectWithProperty(std::string_view typeName, std::string_view propertyName,
                                                               const Records::Value& propertyValue);
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetConfigModelObjectsWithProperty(std::string_view propertyName,
                                                                             const Records::Value& propertyValue);
    // Sets a member of the row `id` of table `typeName` ("ShopItem") from the text; nothing for an absent row.
    static void SetConfigModelObject(std::string_view typeName, std::string_view id, std::string_view propertyName,
                                     std::string_view propertyValue);

    static std::string Serialize();
    static void LogConfigModel();

    static const std::string& RemoteConfigModelUri() { return s_RemoteConfigModelUri; }
    static int Version() { return s_Version; }
    static bool Initialised() { return s_Initialised; }
    static bool IsRemote() { return s_IsRemote; }
    // The record types of the model in use, in the order the document listed them.
    static const std::vector<const Records::RecordType*>& TypeFieldInfoMap();

    static engine::Event<void()> OnInit;
    static engine::Event<void(const std::string&)> OnError;

    static void ResetForTests();

private:
    static std::vector<Records::RecordPtr> RecordsWithProperty(std::string_view typeName, std::string_view propertyName,
                                                               const Records::Value& propertyValue, bool firstOnly);
    static engine::Routine LoadRemote(std::string uri);
    static engine::Routine LoadLocal();
    static void LoadLocalCopies();
    // True when the text processed; then it is cached under the version and in use.
    static bool Accept(const std::string& text, bool remote);
    static void Fail(const std::string& error);

    static inline std::string s_RemoteConfigModelUri;
    static inline int s_Version = 0;
    static inline bool s_Initialised = false;
    // The load chain in progress; it also ends when its host goes with a scene.
    static inline engine::RoutineHandle s_Loading;
    static inline bool s_IsRemote = false;
    static inline std::optional<ConfigModel> s_Model;
};

template <typename T>
std::vector<std::shared_ptr<T>> ConfigModelManager::GetConfigModelObjectsWithProperty(
    std::string_view propertyName, const Records::Value& propertyValue) {
    std::vector<std::shared_ptr<T>> matches;
    for (auto& record : RecordsWithProperty(T::StaticType().fullName(), propertyName, propertyValue, false)) {
        matches.push_back(std::static_pointer_cast<T>(record));
    }
    return matches;
}

}  // namespace Pelmak::Config
