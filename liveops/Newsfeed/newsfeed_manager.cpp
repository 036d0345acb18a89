#include "liveops/Newsfeed/newsfeed_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "edition/halvex.h"
#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/document_sources.h"
#include "liveops/Newsfeed/newsfeed_config_manager.h"
#include "liveops/Newsfeed/newsfeed_utils.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Newsfeed {

namespace {

namespace Log = engine::Log;

constexpr const char* kRemoteTag = "[NewsfeedManager.LoadRemoteNewsfeed] ";
constexpr const char* kEmptyRemote = "null or empty remote newsfeed";

std::string ReadKey(int newsId) { return fmt::format("news:{0}", newsId); }

std::string Localized(const NewsModel& newsData, bool title) {
    const std::string ending = NewsfeedManager::LanguageEnding(engine::Device::SystemLanguage());
    const std::string& text = title ? newsData.Title(ending) : newsData.Content(ending);
    if (!text.empty()) return text;
    return title ? newsData.Title("En") : newsData.Content("En");
}

}  // namespace

engine::Event<void()> NewsfeedManager::OnInit;
engine::Event<void(const std::string&)> NewsfeedManager::OnError;
engine::Event<void(ActionType, const std::string&)> NewsfeedManager::OnAction;
engine::Event<void(int)> NewsfeedManager::OnRooterChange;

void NewsfeedManager::Init() {
    if (s_Loading.IsRunning()) {
        Log::Warning("[NewsfeedManager.Init] newsfeed is already loading, Init ignored");
        return;
    }
    s_Version = NewsfeedConfigManager::Version();
    engine::Files::CreateFolders(NewsfeedUtils::GetCacheNewsfeedStaticPath(s_Version));
    if (!NewsfeedConfigManager::Enabled()) {
        s_Initialised = false;
        OnInit();
        return;
    }
    const auto cached = NewsfeedUtils::GetCachedNewsfeedFileUri(s_Version);
    if (engine::Files::Exists(cached)) {
        Log::Info(fmt::format("[NewsfeedManager.LoadLocalNewsfeed] loading newsfeed version {0} from local file {1}",
                              s_Version, cached.string()));
        const std::string text = engine::Files::ReadText(cached).value_or(std::string{});
        if (!text.empty()) {
            ProcessNewsfeedData(text);
            return;
        }
        Log::Info(fmt::format(
            "[NewsfeedManager.LoadLocalNewsfeed] Cached file for newsfeed version {0} is empty, trying to download",
            s_Version));
    }
    s_Loading = Coroutines::CoroutineManager::Instance().StartExternalCoroutine(LoadRemoteNewsfeed());
}

engine::Routine NewsfeedManager::LoadRemoteNewsfeed() {
    const std::string uri = NewsfeedConfigManager::NewsfeedFileURL();
    Log::Info(std::string(kRemoteTag) + "loading remote newsfeed from " + uri);
    std::string text;
    bool requestFailed = false;
    co_await Config::FetchRemoteDocument(uri, kRemoteTag, kEmptyRemote, text, &requestFailed);
    s_Loading = {};
    if (requestFailed) {
        s_Initialised = false;
        OnInit();
        co_return;
    }
    if (text.empty()) {
        s_Initialised = false;
        OnError(kEmptyRemote);
        co_return;
    }
    CacheNewsfeedData(text);
    ProcessNewsfeedData(text);
}

void NewsfeedManager::CacheNewsfeedData(const std::string& text) {
    const auto path = NewsfeedUtils::GetCachedNewsfeedFileUri(s_Version);
    Log::Info(fmt::format("[NewsfeedManager.CacheNewsfeedData] caching newsfeed {0} data", s_Version));
    Log::Info("cahced file: " + path.string());
    if (!engine::Files::WriteAtomic(path, text)) return;
    // Only once the new list is safely cached may the previous version's list and images go.
    const int deleteVersion = NewsfeedConfigManager::DeleteVersion();
    if (deleteVersion > 0) {
        const auto previous = NewsfeedUtils::GetCacheNewsfeedPath(deleteVersion);
        if (engine::Files::Exists(previous)) engine::Files::DeleteFolder(previous);
    }
}

void NewsfeedManager::ProcessNewsfeedData(const std::string& text) {
    try {
        NewsfeedModel model = NewsfeedModel::Parse(text);
        Log::Info("newsfeed deserailisation was ok: " + model.ToString());
        s_News = ActiveNewsInDisplayOrder(model);
        s_NewsfeedModel = std::move(model);
        // Counted afresh: a list processed again in the same run (a new coordinator after a scene load) must not
        // count its unread items twice.
        s_RoosterNewsCount = 0;
        for (const NewsModel& news : s_News) {
            if (!engine::Preferences::HasKey(ReadKey(news.Id))) ++s_RoosterNewsCount;
        }
        s_Initialised = true;
        OnRooterChange(s_RoosterNewsCount);
    } catch (const std::exception& failure) {
        const auto cached = NewsfeedUtils::GetCachedNewsfeedFileUri(s_Version);
        if (engine::Files::Exists(cached)) engine::Files::Delete(cached);
        Log::Error("[NewsfeedManager.ProcessNewsfeedConfigData] there was an error trying to serialize JSON string:\n" +
                   text + "\n" + failure.what());
        s_Initialised = false;
    }
    OnInit();
}

std::vector<NewsModel> NewsfeedManager::ActiveNewsInDisplayOrder(const NewsfeedModel& model) {
    std::vector<NewsModel> pinned;
    std::vector<NewsModel> notPinned;
    for (const NewsModel& news : model.News) {
        if (!news.GetStartDate() || !news.GetEndDate()) {
            throw std::runtime_error(fmt::format("the dates of news {0} do not read", news.Id));
        }
        if (news.IsActive()) (news.Pinned ? pinned : notPinned).push_back(news);
    }
    const auto newestFirst = [](const NewsModel& a, const NewsModel& b) {
        return *a.GetStartDate() > *b.GetStartDate();
    };
    std::stable_sort(pinned.begin(), pinned.end(), newestFirst);
    std::stable_sort(notPinned.begin(), notPinned.end(), newestFirst);
    std::vector<NewsModel> sorted = std::move(pinned);
    const std::size_t pinnedCount = sorted.size();
    sorted.insert(sorted.end(), notPinned.begin(), notPinned.end());
    Log::Info(fmt::format("newsPinned: {0}, newsNotPinned: {1}, newsSortedList: {2}, news: {3}", pinnedCount,
                          notPinned.size(), sorted.size(), sorted.size()));
    return sorted;
}

std::string NewsfeedManager::LanguageEnding(const std::string& languageTag) {
    const std::string language = languageTag.substr(0, languageTag.find_first_of("-_"));
    if (language == "zh") {
        // Traditional script by its tag or by the regions that write it.
        for (const char* traditional : {"Hant", "TW", "HK", "MO"}) {
            if (languageTag.find(traditional) != std::string::npos) return "Zhtr";
        }
        return "Zhsi";
    }
    static constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
        {"fr", "Fr"}, {"de", "De"}, {"it", "It"}, {"ja", "Ja"}, {"ko", "Ko"},
        {"pt", "Pt"}, {"ru", "Ru"}, {"es", "Es"}, {"tr", "Tr"}};
    for (const auto& [code, ending] : kEndings) {
        if (language == code) return std::string(ending);
    }
    return {};
}

std::string NewsfeedManager::GetNewsTitle(const NewsModel& newsData) { return Localized(newsData, true); }

std::string NewsfeedManager::GetNewsContent(const NewsModel& newsData) { return Localized(newsData, false); }

void NewsfeedManager::RunAction(const NewsModel& newsData) {
    const std::string& resource = newsData.Resource;
    if (resource.empty()) return;
    if (resource.find("://") != std::string::npos) {
        Halvex::TrackCustomEvent("newsfeed_action_open_url", {{"id", newsData.Id}, {"url", resource}});
        // The opener refuses anything but http and https, so a document cannot make it run or read anything.
        engine::AppFolders::OpenURL(resource);
        return;
    }
    const auto colon = resource.find(':');
    if (colon == std::string::npos || resource.find(':', colon + 1) != std::string::npos) {
        ReportBadAction(newsData, "Bad formed action string: " + resource);
        return;
    }
    const std::string type = resource.substr(0, colon);
    const std::string action = resource.substr(colon + 1);
    if (type == "cta") {
        Halvex::TrackCustomEvent("newsfeed_action_cta", {{"id", newsData.Id}, {"cta", action}});
        OnAction(ActionType::CTA, action);
    } else if (type == "dls") {
        Halvex::TrackCustomEvent("newsfeed_action_dls", {{"id", newsData.Id}, {"dls", action}});
        OnAction(ActionType::DLS, action);
    } else {
        ReportBadAction(newsData, "Unknown type: " + type + " action: " + action);
    }
}

void NewsfeedManager::ReportBadAction(const NewsModel& newsData, const std::string& error) {
    Halvex::TrackCustomEvent("newsfeed_action_error", {{"id", newsData.Id}, {"error", error}});
    Log::Error(
        "[NewsPopupView.RunAction] bad formed string for resource, it should be a web address (\"https://...\"), "
        "\"cta:\" with an action text for CTA or \"dls:\" with an action text for DLS, and I got: " +
        newsData.Resource);
}

void NewsfeedManager::ConsumeRooster() {
    if (s_RoosterNewsCount <= 0) return;
    --s_RoosterNewsCount;
    OnRooterChange(s_RoosterNewsCount);
}

std::filesystem::path NewsfeedManager::GetVersionedStaticCachePath() {
    return NewsfeedUtils::GetCacheNewsfeedStaticPath(s_Version);
}

void NewsfeedManager::ResetForTests() {
    s_NewsfeedModel = {};
    s_News.clear();
    s_Version = 0;
    s_Initialised = false;
    s_RoosterNewsCount = 0;
    s_Loading = {};
    OnInit.Clear();
    OnError.Clear();
    OnAction.Clear();
    OnRooterChange.Clear();
}

}  // namespace Pelmak::Newsfeed
