// The coordinator's side of the newsfeed (the chain from the settings to the news list, what it does to the menu's
// newsfeed button, the calls to action of the news items) and the small debug and marketing entries.

#include <utility>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services.h"
#include "flow/coordinator/game_manager.h"
#include "liveops/Newsfeed/newsfeed_config_manager.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "screens/leader_board_manager.h"
#include "screens/main_menu_view.h"
#include "screens/marketing_version_manager.h"

namespace {

namespace Log = engine::Log;
using Pelmak::Newsfeed::ActionType;
using Pelmak::Newsfeed::NewsfeedConfigManager;
using Pelmak::Newsfeed::NewsfeedManager;

}  // namespace

// Runs in stages: the settings, then the news list, then a lasting handler for the actions of news
// items. A failure or a disabled newsfeed ends the chain early and hides the menu button.
void GameManager::InitializeNewsfeed() {
    // A second chain would subscribe a second action handler: every press would then run its action twice.
    if (m_NewsfeedChainStarted) {
        Log::Warning("[GameManager.InitializeNewsfeed] the newsfeed chain has already started, ignored");
        return;
    }
    m_NewsfeedChainStarted = true;
    // The handlers test this Ref before each call, so an event that finds it empty is dropped.
    const engine::Ref<GameManager> self = this;
    m_NewsfeedConfigInitHandler = NewsfeedConfigManager::OnInit.Add([self] {
        if (self) self->OnNewsfeedConfigManagerInit();
    });
    m_NewsfeedConfigErrorHandler = NewsfeedConfigManager::OnError.Add([self](const std::string& error) {
        if (self) self->OnNewsfeedConfigManagerError(error);
    });
    // Called after both subscriptions, so an outcome raised from inside Init is not lost.
    NewsfeedConfigManager::Init();
}

void GameManager::OnNewsfeedConfigManagerInit() {
    Halvex::TrackCustomEvent("newsfeed_config_init", {{"enabled", NewsfeedConfigManager::Enabled()},
                                                      {"version", NewsfeedConfigManager::Version()}});
    // Both outcomes of the settings stage are unsubscribed on the first one, so a repeated event
    // cannot start the news list twice.
    RemoveNewsfeedConfigHandlers();
    Log::Info("[GameManager.OnNewsfeedConfigManagerInit] Newsfeed config manager initialised");
    // The news manager is not started in this case, so no action handler is added either.
    if (!NewsfeedConfigManager::Enabled()) {
        Log::Info("[GameManager.OnNewsfeedConfigManagerInit] Newsfeed is disabled. Disabling button");
        HideNewsfeedButton();
        return;
    }
    const engine::Ref<GameManager> self = this;
    m_NewsfeedInitHandler = NewsfeedManager::OnInit.Add([self] {
        if (self) self->OnNewsfeedManagerInit();
    });
    m_NewsfeedErrorHandler = NewsfeedManager::OnError.Add([self](const std::string& error) {
        if (self) self->OnNewsfeedManagerError(error);
    });
    NewsfeedManager::Init();
}

// The news list is not requested after this; the button goes because nothing would stand behind
// it.
void GameManager::OnNewsfeedConfigManagerError(const std::string& error) {
    Halvex::TrackCustomEvent("newsfeed_config_error", {{"error", error}});
    RemoveNewsfeedConfigHandlers();
    HideNewsfeedButton();
    Log::Error("[GameManager.OnNewsfeedConfigManagerError] Error initializing Newsfeed: " + error);
}

void GameManager::OnNewsfeedManagerInit() {
    Halvex::TrackCustomEvent("newsfeed_init");
    RemoveNewsfeedHandlers();
    // The init event alone is not taken as success. If the manager does not report itself
    // initialised, the button is hidden and the newsfeed is switched off in its settings.
    if (!NewsfeedManager::Initialised()) {
        HideNewsfeedButton();
        NewsfeedConfigManager::DisableNewsfeed();
        return;
    }
    Log::Info("[GameManager.OnNewsfeedManagerInit] Newsfeed initialized successfully");
    // An empty list only hides the button; the action handler below is added all the same.
    if (NewsfeedManager::News().empty()) HideNewsfeedButton();
    const engine::Ref<GameManager> self = this;
    // Unlike the init and error handlers, this one is kept after it fires, since each press raises
    // it again. UnsubscribeFromNewsfeed removes it.
    m_NewsfeedActionHandler = NewsfeedManager::OnAction.Add([self](ActionType actionType, const std::string& action) {
        if (self) self->OnNewsfeedAction(actionType, action);
    });
}

void GameManager::OnNewsfeedManagerError(const std::string& error) {
    Halvex::TrackCustomEvent("newsfeed_error", {{"error", error}});
    RemoveNewsfeedHandlers();
    Log::Error("[GameManager.OnNewsfeedManagerError] Error initializing Newsfeed: " + error);
    HideNewsfeedButton();
}

// Handles calls to action only. "openshop" acts at once, the three play actions need a watched
// video first, and any other text does nothing.
void GameManager::OnNewsfeedAction(ActionType actionType, const std::string& action) {
    if (actionType != ActionType::CTA) return;
    if (action == "openshop") {
        OpenShop();
        return;
    }
    if (action == kPlayEndless || action == kPlayBowling || action == kPlayTarget) {
        const engine::Ref<GameManager> self = this;
        // The result comes through a callback, so the action is captured by value: the reference
        // parameter may no longer be valid by then. A video not watched starts no mode.
        Halvex::ShowRewardedVideo(AdNames::Video_Newsfeed, [self, action](bool watched) {
            if (self && watched) self->PlayGameModeWithNewsfeedAction(action);
        });
    }
}

void GameManager::HideNewsfeedButton() {
    if (MainMenuView* menu = m_MainMenuView.get()) menu->HideNewsfeedButton();
}

// Zeroing the ids while handing them over lets this run again from UnsubscribeFromNewsfeed without
// returning the same id twice.
void GameManager::RemoveNewsfeedConfigHandlers() {
    NewsfeedConfigManager::OnInit.Remove(std::exchange(m_NewsfeedConfigInitHandler, 0));
    NewsfeedConfigManager::OnError.Remove(std::exchange(m_NewsfeedConfigErrorHandler, 0));
}

void GameManager::RemoveNewsfeedHandlers() {
    NewsfeedManager::OnInit.Remove(std::exchange(m_NewsfeedInitHandler, 0));
    NewsfeedManager::OnError.Remove(std::exchange(m_NewsfeedErrorHandler, 0));
}

// May be called at any stage of the chain, so it covers all three sets of handlers; those not
// subscribed at that point hold 0.
void GameManager::UnsubscribeFromNewsfeed() {
    RemoveNewsfeedConfigHandlers();
    RemoveNewsfeedHandlers();
    NewsfeedManager::OnAction.Remove(std::exchange(m_NewsfeedActionHandler, 0));
}

// The same board that DontRevive reports the best score to.
void GameManager::showLeaderboard() {
    engine::Services::Game().ShowLeaderboard(LeaderBoardManager::kBestScoreLeaderboard);
}

void GameManager::OpenMarketing() {
    if (MarketingVersionManager* marketing = m_MarketingVersionManager.get()) marketing->OpenPanel();
}

void GameManager::MarketingSettingsUpdated() {
    // The mode is set before the rebuild because the reset reads it: EnvironmentsReady shows the
    // menu and hides the loading view only in Normal mode.
    SetGameMode(GameMode::Normal);
    StartMenuRoutine();
}

void GameManager::AbMenu() { Halvex::ShowCohortDebugMenu(); }

void GameManager::SetAbTestIndex(int index) {
    // Written before the quit, so the index is stored for the next launch instead of changing the
    // running session.
    engine::Preferences::SetInt(kAbTestIndexKey, index);
    engine::AppFolders::Quit();
}
