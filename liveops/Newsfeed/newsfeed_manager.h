#pragma once
// The news list of the current feed version: the active items in display order, the count of unread ones, the
// titles and texts in the device's language and the items' calls to action. A version's list is downloaded once
// and kept in the cache; a new version's list replaces the old version's folder only once it is cached.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "liveops/Newsfeed/action_type.h"
#include "liveops/Newsfeed/news_model.h"
#include "liveops/Newsfeed/newsfeed_model.h"

namespace Pelmak::Newsfeed {

using OnClickActionEventHandler = std::function<void(ActionType actionType, const std::string& action)>;
using OnRoosterChangeEventHandler = std::function<void(int count)>;

class NewsfeedManager {
public:
    // After the settings are known. Ends in OnInit (Initialised says whether a list is in use) or OnError.
    static void Init();

    static std::string GetNewsTitle(const NewsModel& newsData);
    static std::string GetNewsContent(const NewsModel& newsData);
    static void RunAction(const NewsModel& newsData);
    // One unread item fewer.
    static void ConsumeRooster();
    static std::filesystem::path GetVersionedStaticCachePath();

    static const std::vector<NewsModel>& News() { return s_News; }
    static int Version() { return s_Version; }
    static bool Initialised() { return s_Initialised; }
    static int RoosterNewsCount() { return s_RoosterNewsCount; }
    static const std::string& S3BaseUri() { return s_NewsfeedModel.S3BaseUri; }

    static engine::Event<void()> OnInit;
    static engine::Event<void(const std::string&)> OnError;
    static engine::Event<void(ActionType, const std::string&)> OnAction;
    static engine::Event<void(int)> OnRooterChange;

    // The title and text member ending of a language tag ("fr-CA" gives "Fr"); empty for other languages.
    static std::string LanguageEnding(const std::string& languageTag);

    // Back to the state before the first Init, events unsubscribed.
    static void ResetForTests();

private:
    static engine::Routine LoadRemoteNewsfeed();
    static void CacheNewsfeedData(const std::string& text);
    // Raises OnInit whatever the outcome.
    static void ProcessNewsfeedData(const std::string& text);
    // The list in display order; throws std::runtime_error for an unreadable list.
    static std::vector<NewsModel> ActiveNewsInDisplayOrder(const NewsfeedModel& model);
    static void ReportBadAction(const NewsModel& newsData, const std::string& error);

    static inline NewsfeedModel s_NewsfeedModel;
    static inline std::vector<NewsModel> s_News;
    static inline int s_Version = 0;
    static inline bool s_Initialised = false;
    static inline int s_RoosterNewsCount = 0;
    static inline engine::RoutineHandle s_Loading;
};

}  // namespace Pelmak::Newsfeed
