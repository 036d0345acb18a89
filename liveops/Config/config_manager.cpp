/*
 * Loads one version of the configuration into a static map of typed values. Init reads the
 * settings, queues the main and the fallback address and starts a coroutine. LoadConfig tries the
 * addresses in turn, then the local document, and Accept parses, caches and publishes the first
 * text that processes. The outcome arrives through OnInit or OnError at least a frame after Init,
 * so callers wait for the event before they read properties. The version, map and load state are
 * static and shared by all callers.
 */
#include "liveops/Config/config_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json_reader.h"
#include "liveops/Config/config_utils.h"
#include "liveops/Config/document_sources.h"
#include "liveops/Config/json_text.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Config {

namespace {

namespace Log = engine::Log;

constexpr const char* kMissingAdminModel = "missing config admin model";

// The member when the document is an object and the member an object too.
const nlohmann::ordered_json* ObjectMember(const std::optional<nlohmann::ordered_json>& document, const char* name) {
    if (!document || !document->is_object()) return nullptr;
    const auto found = document->find(name);
    // The pointer leads into the caller's document and is good only as long as that document
    // lives.
    return found != document->end() && found->is_object() ? &*found : nullptr;
}

}  // namespace

engine::Event<void()> ConfigManager::OnInit;
engine::Event<void(const std::string&)> ConfigManager::OnError;

void ConfigManager::Init() {
    // A failed load leaves neither condition true, so Init may be called again after OnError.
    if (s_Loading.IsRunning() || s_Initialised) {
        Log::Warning("[ConfigManager.Init] config is already {}, Init ignored",
                     s_Loading.IsRunning() ? "loading" : "loaded");
        return;
    }
    engine::Files::CreateFolders(ConfigUtils::ConfigCachePath());
    s_AdminModel = ConfigUtils::LoadRuntimeConfigModel();
    auto& host = Coroutines::CoroutineManager::Instance();
    if (!s_AdminModel || !s_AdminModel->Profile()) {
        Log::Error("[ConfigManager.Init] {}", kMissingAdminModel);
        s_Loading = host.StartExternalCoroutine(FailAfterAFrame(kMissingAdminModel));
        return;
    }
    // Set before the load starts, because the remote addresses and both local file paths are built
    // from it. It keeps this value even if the load then fails.
    s_Version = s_AdminModel->ConfigVersion;
    const std::string& bucket = s_AdminModel->Profile()->S3Bucket;
    const std::string version = std::to_string(s_Version);
    s_PendingConfigUris = {ConfigUtils::ReplacePlaceholders(s_AdminModel->ConfigUri, bucket, version),
                           ConfigUtils::ReplacePlaceholders(s_AdminModel->ConfigFallbackUri, bucket, version)};
    s_Loading = host.StartExternalCoroutine(LoadConfig());
}

// The error is taken by value so that the coroutine holds its own copy across the wait; a
// reference to the caller's temporary would be dead by the next frame.
engine::Routine ConfigManager::FailAfterAFrame(std::string error) {
    co_await engine::NextFrame();
    Fail(error);
}

engine::Routine ConfigManager::LoadConfig() {
    // The caller subscribes around Init; no outcome may reach it inside the call.
    co_await engine::NextFrame();
    while (!s_PendingConfigUris.empty()) {
        // Moved out of the queue before the wait, so the address stays valid in the coroutine even
        // if the queue is cleared meanwhile.
        const std::string uri = std::move(s_PendingConfigUris.front());
        s_PendingConfigUris.pop_front();
        Log::Info("[ConfigManager.LoadRemoteConfig] loading remote config from " + uri);
        std::string text;
        co_await FetchRemoteDocument(uri, "[ConfigManager.LoadRemoteConfig] ", "null or empty remote config data",
                                     text);
        // An empty text means this address gave nothing to process, so the next one is tried.
        if (text.empty()) continue;
        if (Accept(text)) co_return;
        Log::Warning("[ConfigManager.LoadRemoteConfig] config from " + uri + " does not process");
    }
    Log::Warning("[ConfigManager.LoadRemoteConfig] falling back to local config");
    static const LocalDocumentLines lines{"[ConfigManager.LoadLocalConfig] ",
                                          "loading cached config",
                                          "loading local config",
                                          "missing streaming assets config file",
                                          "null or empty streaming assets config data",
                                          "error processing config data"};
    // Passing Accept puts a local document through the same parsing, caching and OnInit as a
    // remote one, which leaves only the error to handle here.
    const auto error = LoadLocalDocument(lines, ConfigUtils::GetCachedConfigFileUri(s_Version),
                                         ConfigUtils::GetStreamingAssetConfigFileUri(s_Version), Accept);
    if (error) Fail(*error);
}

bool ConfigManager::Accept(const std::string& text) {
    // Parsing comes first, so a text of the wrong shape neither overwrites the cached file nor
    // touches the current map.
    auto map = ProcessConfigData(text);
    if (!map) return false;
    Log::Info("[ConfigManager.CacheConfigData] caching config data");
    engine::Files::WriteAtomic(ConfigUtils::GetCachedConfigFileUri(s_Version), text);
    // The map and the flag are set before OnInit is raised, so its handlers can read properties at
    // once.
    s_ConfigMap = std::move(*map);
    s_Initialised = true;
    s_Loading = {};
    OnInit();
    return true;
}

void ConfigManager::Fail(const std::string& error) {
    s_Loading = {};
    OnError(error);
}

// Pairs each entry of "items" with the type of the same name in "structure". Only a wrong overall
// shape gives nullopt; a bad entry is left out and the rest go on. With a and b in items but only
// a in structure, b is skipped with a warning. If all entries are skipped, the result is an empty
// map, which Accept still takes as a successful load.
std::optional<std::map<std::string, Records::Value, std::less<>>> ConfigManager::ProcessConfigData(
    std::string_view text) {
    const auto document = engine::ParseJson(text);
    const auto* structure = ObjectMember(document, "structure");
    const auto* items = ObjectMember(document, "items");
    if (!structure || !items) {
        Log::Error("[ConfigManager.ProcessConfigData] wrong config data format");
        return std::nullopt;
    }
    std::map<std::string, Records::Value, std::less<>> map;
    for (const auto& [name, value] : items->items()) {
        const auto type = structure->find(name);
        if (type == structure->end()) {
            Log::Warning(fmt::format("[ConfigManager.ProcessConfigData] config property {0} type is missing", name));
            continue;
        }
        if (value.is_null()) {
            Log::Warning(fmt::format("[ConfigManager.ProcessConfigData] config property {0} is null, left out", name));
            continue;
        }
        // Tested first because get<std::string> throws on any other JSON type, and nothing in this
        // method catches it.
        const std::string typeText = type->is_string() ? type->get<std::string>() : std::string{};
        bool valid = false;
        Records::Value typed = ConfigUtils::GetConfigTypedValue(typeText, JsonValueText(value), valid);
        if (valid) map.insert_or_assign(name, std::move(typed));
    }
    return map;
}

bool ConfigManager::HasConfigProperty(std::string_view propertyName) {
    return s_ConfigMap.find(propertyName) != s_ConfigMap.end();
}

// A missing name gives an empty value and an error in the log; call HasConfigProperty first where
// absence is normal.
Records::Value ConfigManager::GetConfigProperty(std::string_view propertyName) {
    const auto found = s_ConfigMap.find(propertyName);
    if (found == s_ConfigMap.end()) {
        Log::Error("[ConfigManager.GetConfigProperty] missing config property " + std::string(propertyName));
        return {};
    }
    return found->second;
}

// Gives nullopt both for a missing name, silently, and for a value that does not convert, with a
// warning, so the caller cannot tell the two apart from the result.
std::optional<Records::Value> ConfigManager::Typed(std::string_view propertyName, Records::FieldKind kind) {
    const auto found = s_ConfigMap.find(propertyName);
    if (found == s_ConfigMap.end()) return std::nullopt;
    auto converted = Records::Convert(found->second, kind);
    if (!converted) {
        Log::Warning(fmt::format("[ConfigManager.GetConfigProperty] config property {0} value {1} does not convert",
                                 propertyName, Records::ToText(found->second)));
    }
    return converted;
}

// Adds or replaces the entry in memory only, with no check against the type it had before. The
// cached file is not changed, and a later successful load replaces the whole map, this entry
// included.
void ConfigManager::SetConfigProperty(std::string_view propertyName, Records::Value propertyValue) {
    s_ConfigMap.insert_or_assign(std::string(propertyName), std::move(propertyValue));
}

void ConfigManager::LogConfig() {
    Log::Warning("Config");
    for (const auto& [name, value] : s_ConfigMap) Log::Warning(fmt::format("{0}: {1}", name, Records::ToText(value)));
}

// Also drops the subscribers of both events, so tests must subscribe again afterwards.
void ConfigManager::ResetForTests() {
    s_Version = 0;
    s_Initialised = false;
    s_Loading = {};
    s_AdminModel.reset();
    s_ConfigMap.clear();
    s_PendingConfigUris.clear();
    OnInit.Clear();
    OnError.Clear();
}

}  // namespace Pelmak::Config
