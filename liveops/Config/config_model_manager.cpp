/*
 * Decides where a model version is loaded from, keeps the one model in use and answers lookups
 * against it. Init compares the wanted version with the stored one and starts a routine that goes
 * to the remote address or straight to the local copies; a failed remote load goes on to the local
 * ones. A text from either path goes through Accept, which parses, caches and publishes it and
 * then raises OnInit. If no source is accepted, Fail raises OnError. Lookups find nothing until a
 * model is in use.
 */
#include "liveops/Config/config_model_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/config_utils.h"
#include "liveops/Config/document_sources.h"
#include "liveops/support/coroutine_manager.h"
#include "liveops/support/reflection.h"

namespace Pelmak::Config {

namespace {

namespace Log = engine::Log;

constexpr const char* kProcessingError = "error processing config model data";
// Completes the short names given to SetConfigModelObject: "ShopItem" becomes
// "Pelmak.Config.Model.CMShopItem". The other lookups by type name take the full form.
constexpr std::string_view kRecordPrefix = "Pelmak.Config.Model.CM";

}  // namespace

engine::Event<void()> ConfigModelManager::OnInit;
engine::Event<void(const std::string&)> ConfigModelManager::OnError;

void ConfigModelManager::Init(std::string remoteConfigModelUri, int version) {
    if (s_Loading.IsRunning() || s_Initialised) {
        Log::Warning("[ConfigModelManager.Init] config model is already {}, Init ignored",
                     s_Loading.IsRunning() ? "loading" : "loaded");
        return;
    }
    s_RemoteConfigModelUri = std::move(remoteConfigModelUri);
    // Must be set before a load starts, because Accept and LoadLocalCopies pick the cached copy by
    // s_Version.
    s_Version = version;
    engine::Files::CreateFolders(ConfigUtils::ConfigCachePath());
    const int stored = engine::Preferences::GetInt(VersionPlayerPrefKey, 0);
    // The preference holds the version last accepted, or 0 if there was none. With 7 stored, Init
    // for 7 reads locally, while Init for 8 asks the remote address for config_model_8.dat.
    if (stored == version) {
        Log::Info(
            fmt::format("[ConfigModelManager.LoadConfigModel] version {0} is equal to current one {1}, loading locally",
                        version, stored));
        s_Loading = Coroutines::CoroutineManager::Instance().StartExternalCoroutine(LoadLocal());
        return;
    }
    Log::Info(fmt::format(
        "[ConfigModelManager.LoadConfigModel] version {0} is different to current one {1}, loading remotely", version,
        stored));
    LoadRemoteConfigModel(fmt::format("{0}config_model_{1}.dat", s_RemoteConfigModelUri, s_Version));
}

void ConfigModelManager::LoadRemoteConfigModel(std::string uri) {
    s_Loading = Coroutines::CoroutineManager::Instance().StartExternalCoroutine(LoadRemote(std::move(uri)));
}

engine::Routine ConfigModelManager::LoadRemote(std::string uri) {
    // The caller subscribes around Init; no outcome may reach it inside the call.
    co_await engine::NextFrame();
    Log::Info("[ConfigModelManager.LoadRemoteConfigModel] loading remote config model from " + uri);
    std::string text;
    co_await FetchRemoteDocument(uri, "[ConfigModelManager.LoadRemoteConfigModel] ",
                                 "null or empty remote config model data", text);
    if (!text.empty()) {
        if (Accept(text, true)) co_return;
        Log::Warning("[ConfigModelManager.LoadRemoteConfigModel] config model from " + uri + " does not process");
    }
    Log::Warning("[ConfigModelManager.LoadRemoteConfigModel] falling back to local config model");
    LoadLocalCopies();
}

engine::Routine ConfigModelManager::LoadLocal() {
    // Waiting a frame keeps the events out of Init, and lets Init store the routine handle before
    // Accept or Fail clears it.
    co_await engine::NextFrame();
    LoadLocalCopies();
}

void ConfigModelManager::LoadLocalCopies() {
    static const LocalDocumentLines lines{"[ConfigModelManager.LoadLocalConfigModel] ",
                                          "loading cached config model",
                                          "loading local config model",
                                          "missing streaming assets config model file",
                                          "null or empty streaming assets config model data",
                                          "error processing config model data"};
    // Accept judges the local texts and raises OnInit itself on success, so only the returned
    // error is left to handle here.
    const auto error = LoadLocalDocument(lines, ConfigUtils::GetCachedConfigModelFileUri(s_Version),
                                         ConfigUtils::GetStreamingAssetConfigModelFileUri(s_Version),
                                         [](const std::string& text) { return Accept(text, false); });
    if (error) Fail(*error);
}

bool ConfigModelManager::Accept(const std::string& text, bool remote) {
    Log::Debug(std::string(49, '@'));
    Log::Debug(text);
    // Parsed into a local first: a text that fails returns before the preference, the cached file
    // or the model in use is touched.
    auto model = ConfigModel::Read(text);
    if (!model) return false;
    Log::Info(
        fmt::format("[ConfigModelManager.CacheConfigModelData] caching config model data with version {0}", s_Version));
    // Local successes are recorded as well, so a packaged copy accepted for version 8 makes the
    // next Init for 8 load locally.
    engine::Preferences::SetInt(VersionPlayerPrefKey, s_Version);
    engine::Files::WriteAtomic(ConfigUtils::GetCachedConfigModelFileUri(s_Version), text);
    // The model and the flags are in place before OnInit, so a handler can query the new model at
    // once.
    s_Model = std::move(model);
    s_IsRemote = remote;
    s_Initialised = true;
    s_Loading = {};
    OnInit();
    return true;
}

void ConfigModelManager::Fail(const std::string& error) {
    // Clearing the handle before the event lets an OnError handler call Init again without being
    // turned away as still loading.
    s_Loading = {};
    OnError(error);
}

// Takes a text directly, outside the load chain: the stored version, the cached file, s_Version
// and s_IsRemote all stay as they are. On failure any former model remains in use.
bool ConfigModelManager::ProcessConfigModel(std::string_view text) {
    auto model = text.empty() ? std::nullopt : ConfigModel::Read(text);
    if (!model) {
        OnError(kProcessingError);
        return false;
    }
    s_Model = std::move(model);
    s_Initialised = true;
    OnInit();
    return true;
}

std::shared_ptr<const ConfigModelTable> ConfigModelManager::GetConfigModel(const Records::RecordType& type) {
    return s_Model ? s_Model->Table(type) : nullptr;
}

Records::RecordPtr ConfigModelManager::GetConfigModelObject(std::string_view typeName, std::string_view id) {
    const Records::RecordType* type = ConfigUtils::FindRecordType(typeName);
    return type && s_Model ? s_Model->Find(*type, id) : nullptr;
}

std::vector<Records::RecordPtr> ConfigModelManager::RecordsWithProperty(std::string_view typeName,
                                                                        std::string_view propertyName,
                                                                        const Records::Value& propertyValue,
                                                                        bool firstOnly) {
    std::vector<Records::RecordPtr> matches;
    const Records::RecordType* type = ConfigUtils::FindRecordType(typeName);
    const auto table = type && !propertyName.empty() ? GetConfigModel(*type) : nullptr;
    const Records::FieldInfo* property = table ? type->FindProperty(propertyName) : nullptr;
    if (!property || propertyValue.index() == 0) return matches;
    for (const auto& record : table->rows()) {
        // Variant comparison looks at the kind before the content, so an int 3 does not match a
        // float 3.0.
        if (property->get(*record) != propertyValue) continue;
        matches.push_back(record);
        if (firstOnly) break;
    }
    return matches;
}

Records::RecordPtr ConfigModelManager::GetConfigModelObjectWithProperty(std::string_view typeName,
                                                                        std::string_view propertyName,
                                                                        const Records::Value& propertyValue) {
    auto matches = RecordsWithProperty(typeName, propertyName, propertyValue, true);
    return matches.empty() ? nullptr : matches.front();
}

void ConfigModelManager::SetConfigModelObject(std::string_view typeName, std::string_view id,
                                              std::string_view propertyName, std::string_view propertyValue) {
    const auto record = GetConfigModelObject(std::string(kRecordPrefix) + std::string(typeName), id);
    // The record is shared with the table and with rows that refer to it, so the change shows
    // through all of them. It is made in memory only, not in the cached copy.
    if (record)
        Reflection::Reflection::SetInstanceMember(*record, propertyName, Records::Value(std::string(propertyValue)));
}

std::string ConfigModelManager::Serialize() { return s_Model ? s_Model->Serialize() : "[]"; }

void ConfigModelManager::LogConfigModel() {
    if (s_Model) s_Model->Log();
}

const std::vector<const Records::RecordType*>& ConfigModelManager::TypeFieldInfoMap() {
    // Gives something to refer to when there is no model. Otherwise the reference leads into
    // s_Model, and its contents last only until the model is replaced or reset.
    static const std::vector<const Records::RecordType*> none;
    return s_Model ? s_Model->typeOrder() : none;
}

// Resets memory only; the stored version and the cached file stay, so a later Init with that
// version still loads locally.
void ConfigModelManager::ResetForTests() {
    s_RemoteConfigModelUri.clear();
    s_Version = 0;
    s_Initialised = false;
    s_Loading = {};
    s_IsRemote = false;
    s_Model.reset();
    OnInit.Clear();
    OnError.Clear();
}

}  // namespace Pelmak::Config
