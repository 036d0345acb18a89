#include "liveops/Newsfeed/newsfeed_config_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/config_utils.h"
#include "liveops/Config/document_sources.h"
#include "liveops/Newsfeed/newsfeed_utils.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Newsfeed {

namespace {

namespace Log = engine::Log;

constexpr const char* kVersionKey = "newsfeed:version";
constexpr const char* kRemoteTag = "[NewsfeedConfigManager.LoadRemoteNewsfeedConfig] ";
constexpr const char* kLocalTag = "[NewsfeedConfigManager.LoadLocalNewsfeedConfig] ";
constexpr const char* kEmptyCache = "null or empty cache newsfeed config data";
constexpr const char* kProcessingError = "error processing newsfeed config data";
constexpr const char* kMissingAdminModel = "missing newsfeed admin model";

}  // namespace

engine::Event<void()> NewsfeedConfigManager::OnInit;
engine::Event<void(const std::string&)> NewsfeedConfigManager::OnError;

void NewsfeedConfigManager::Init() {
    if (s_Loading.IsRunning()) {
        Log::Warning("[NewsfeedConfigManager.Init] newsfeed config is already loading, Init ignored");
        return;
    }
    engine::Files::CreateFolders(NewsfeedUtils::GetCacheRootPath());
    s_Version = engine::Preferences::GetInt(kVersionKey, 0);
    s_NewsfeedModel = NewsfeedUtils::LoadRuntimeNewsfeedModel();
    if (!s_NewsfeedModel) {
        Log::Error(std::string("[NewsfeedConfigManager.Init] ") + kMissingAdminModel);
        Fail(kMissingAdminModel);
        return;
    }
    if (!s_NewsfeedModel->Enable) {
        Log::Info("[NewsfeedConfigManager.Init] Newsfeed system is disabled disabled in this build");
        s_Enabled = false;
        s_Initialised = true;
        OnInit();
        return;
    }
    const NewsfeedAdminModel& asset = *s_NewsfeedModel;
    s_PendingUris.clear();
    for (const std::string* uri : {&asset.NewsfeedUri, &asset.NewsfeedFallbackUri}) {
        s_PendingUris.push_back(Config::ConfigUtils::ReplacePlaceholders(
            *uri, {asset.S3Bucket, asset.S3BucketRegionEndPoint, asset.S3BucketPath}));
    }
    s_Loading = Coroutines::CoroutineManager::Instance().StartExternalCoroutine(LoadRemoteNewsfeedConfig());
}

engine::Routine NewsfeedConfigManager::LoadRemoteNewsfeedConfig() {
    while (!s_PendingUris.empty()) {
        const std::string uri = std::move(s_PendingUris.front());
        s_PendingUris.pop_front();
        Log::Info(std::string(kRemoteTag) + "loading remote newsfeed config from " + uri);
        std::string text;
        co_await Config::FetchRemoteDocument(uri, kRemoteTag, "null or empty remote newsfeed config data", text);
        if (text.empty()) continue;
        // Parsed before it is cached: one bad download must not replace a good cache.
        auto model = ParseNewsfeedConfigData(text);
        if (!model) continue;
        Log::Info("[NewsfeedConfigManager.CacheNewsfeedConfigData] caching newsfeed config data");
        engine::Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), text);
        s_Loading = {};
        ProcessNewsfeedConfig(std::move(*model));
        co_return;
    }
    Log::Warning(std::string(kRemoteTag) + "falling back to local newsfeed config");
    s_Loading = {};
    LoadLocalNewsfeedConfig();
}

void NewsfeedConfigManager::LoadLocalNewsfeedConfig() {
    const auto cached = NewsfeedUtils::GetCachedConfigFileUri();
    if (!engine::Files::Exists(cached)) {
        Log::Warning(std::string(kLocalTag) + "no cached newsfeed config file found");
        s_Initialised = false;
        s_Enabled = false;
        OnInit();
        return;
    }
    Log::Info(std::string(kLocalTag) + "loading cached newsfeed config");
    const std::string text = engine::Files::ReadText(cached).value_or(std::string{});
    if (text.empty()) {
        Log::Error(std::string(kLocalTag) + kEmptyCache);
        Fail(kEmptyCache);
        return;
    }
    auto model = ParseNewsfeedConfigData(text);
    if (!model) {
        Fail(kProcessingError);
        return;
    }
    ProcessNewsfeedConfig(std::move(*model));
}

std::optional<NewsfeedConfigModel> NewsfeedConfigManager::ParseNewsfeedConfigData(const std::string& text) {
    try {
        return NewsfeedConfigModel::Parse(text);
    } catch (const std::exception& failure) {
        Log::Error(
            "[NewsfeedConfigManager.ProcessNewsfeedConfigData] there was an error trying to serialize JSON "
            "string:\n" +
            text + "\n" + failure.what());
        return std::nullopt;
    }
}

void NewsfeedConfigManager::ProcessNewsfeedConfig(NewsfeedConfigModel model) {
    s_Initialised = true;
    s_Enabled = model.Enabled;
    if (model.Version != s_Version) {
        Log::Info(fmt::format("[NewsfeedConfigManager.ProcessNewsfeedConfig] newsfeed version changed {0} -> {1}",
                              s_Version, model.Version));
        s_DeleteVersion = s_Version;
        s_Version = model.Version;
        engine::Preferences::SetInt(kVersionKey, s_Version);
    }
    s_NewsfeedConfigModel = std::move(model);
    OnInit();
}

void NewsfeedConfigManager::Fail(const std::string& error) {
    s_Initialised = false;
    s_Enabled = false;
    OnError(error);
}

void NewsfeedConfigManager::DisableNewsfeed() {
    Log::Warning("[NewsfeedConfigManager.DisableNewsfeed] newsfeed force disable");
    s_Enabled = false;
}

void NewsfeedConfigManager::ResetForTests() {
    s_Enabled = false;
    s_Version = 0;
    s_DeleteVersion = 0;
    s_Initialised = false;
    s_NewsfeedConfigModel = {};
    s_NewsfeedModel.reset();
    s_PendingUris.clear();
    s_Loading = {};
    OnInit.Clear();
    OnError.Clear();
}

}  // namespace Pelmak::Newsfeed
