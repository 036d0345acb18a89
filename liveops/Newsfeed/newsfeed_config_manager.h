#pragma once
// The newsfeed settings: whether the feed is on and which version is current. One document a run, from the
// settings address, else the fallback address, else the copy cached by an earlier run. A downloaded text that
// does not parse is never cached and passes the turn to the next source.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "liveops/Newsfeed/newsfeed_admin_model.h"
#include "liveops/Newsfeed/newsfeed_config_model.h"

namespace Pelmak::Newsfeed {

using OnInitEventHandler = std::function<void()>;
using OnErrorEventHandler = std::function<void(const std::string& error)>;

class NewsfeedConfigManager {
public:
    // Loads the settings; ends in OnInit or OnError. A second call while loading is ignored with a warning.
    static void Init();
    // The coordinator's answer to a news list that failed.
    static void DisableNewsfeed();

    static bool Enabled() { return s_Enabled; }
    static int Version() { return s_Version; }
    // The version this run replaced, 0 when none.
    static int DeleteVersion() { return s_DeleteVersion; }
    static bool Initialised() { return s_Initialised; }
    static const std::string& NewsfeedFileURL() { return s_NewsfeedConfigModel.FileURL; }
    static const NewsfeedConfigModel& newsfeedConfigModel() { return s_NewsfeedConfigModel; }

    static engine::Event<void()> OnInit;
    static engine::Event<void(const std::string&)> OnError;

    // Back to the state before the first Init, events unsubscribed.
    static void ResetForTests();

private:
    static engine::Routine LoadRemoteNewsfeedConfig();
    static void LoadLocalNewsfeedConfig();
    // The parsed settings, or nothing (logged) when the text is not a settings document.
    static std::optional<NewsfeedConfigModel> ParseNewsfeedConfigData(const std::string& text);
    static void ProcessNewsfeedConfig(NewsfeedConfigModel model);
    static void Fail(const std::string& error);

    static inline bool s_Enabled = false;
    static inline int s_Version = 0;
    static inline int s_DeleteVersion = 0;
    static inline bool s_Initialised = false;
    static inline NewsfeedConfigModel s_NewsfeedConfigModel;
    static inline std::optional<NewsfeedAdminModel> s_NewsfeedModel;
    static inline std::deque<std::string> s_PendingUris;
    static inline engine::RoutineHandle s_Loading;
};

}  // namespace Pelmak::Newsfeed
