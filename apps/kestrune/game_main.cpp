/*
 * Starts, runs and winds up one game process. RunGame keeps a fixed order: command line, scene
 * registration, data folder and its lock, log sink, preferences, services, then the world with its
 * first scene and the frame loop. Audio, services and preferences are shut down once the world is
 * gone. Status 2 means a bad command line or scene name, 1 a failure to lock the folder, open the
 * store or run the window, and 0 a normal end or --help.
 */
#include "apps/kestrune/game_main.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "apps/kestrune/app_options.h"
#include "apps/kestrune/game_loop.h"
#include "content/autoplay_start.h"
#include "content/desktop_ad_overlay.h"
#include "content/desktop_leaderboard_overlay.h"
#include "content/game_scenes.h"
#include "content/marketing_build.h"
#include "content/notice_overlay.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/desktop_game_service.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services.h"

namespace {

constexpr const char* kPreferencesFile = "preferences.db";
constexpr const char* kGameStartScene = "Preload";

// Before anything in the folder is opened: a second game there would overwrite the first one's progress.
bool LockDataFolder(engine::InstanceLock& lock, const std::filesystem::path& folder) {
    switch (lock.Lock(folder)) {
        case engine::InstanceLock::Result::Held:
            return true;
        case engine::InstanceLock::Result::InUse:
            // Written straight to stderr, since RunGame adds the console log sink only after the
            // lock is held.
            std::fprintf(stderr,
                         "kestrune: another game is running on the data folder %s; close it, or choose another "
                         "folder with --data-dir\n",
                         folder.c_str());
            return false;
        case engine::InstanceLock::Result::Failed:
            break;
    }
    std::fprintf(stderr, "kestrune: cannot lock the data folder %s: %s\n", folder.c_str(),
                 lock.FailureReason().c_str());
    return false;
}

std::shared_ptr<engine::PreferenceStore> OpenPreferences(const std::filesystem::path& folder) {
    auto store = std::make_shared<engine::PreferenceStore>();
    if (!store->Open(folder / kPreferencesFile)) return nullptr;
    // Put in use only once open, so a store that failed to open is not installed. The caller
    // shares ownership and later asks the store for its set-aside path.
    engine::Preferences::Use(store);
    return store;
}

// The store has already logged it; in a window the player reads it too.
void TellOfSetAsideStore(const engine::PreferenceStore& store, const AppOptions& options) {
    const std::filesystem::path setAside = store.SetAsidePath();
    if (setAside.empty() || options.headless) return;
    content::NoticeOverlay::Show("Your saved progress could not be read. It is kept as " +
                                 setAside.filename().string() + ", and a new save has been started.");
}

// The desktop stand-ins of the channel and the game service; in a window their ads and leaderboard show.
void InstallDesktopServices(const AppOptions& options) {
    auto channel = std::make_shared<engine::DesktopChannelService>(
        engine::DesktopChannelSettings{.channelName = options.channel});
    auto game = std::make_shared<engine::DesktopGameService>();
    if (!options.headless) {
        channel->Player().UsePresenter(std::make_shared<content::DesktopAdOverlay>());
        game->UsePresenter(std::make_shared<content::DesktopLeaderboardOverlay>());
    }
    engine::Services::UseChannel(channel);
    engine::Services::UseGame(game);
}

}  // namespace

int RunGame(int argc, char** argv, const GameStart& start) {
    const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), start.flavour);
    if (parsed.help) {
        std::fputs(AppHelp(start.flavour).c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", ProgramName(start.flavour), parsed.error.c_str(),
                     AppUsage(start.flavour).c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    content::RegisterGameScenes();
    if (start.registerScenes) start.registerScenes();
    const std::string firstScene = options.scene.empty() ? kGameStartScene : options.scene;
    // Tested after both registrations, or the tool scenes would seem absent, and before the data
    // folder is touched, so a mistyped name changes nothing there.
    if (!engine::SceneRegistry::Has(firstScene)) {
        std::fprintf(stderr, "%s: there is no scene \"%s\"\n", ProgramName(start.flavour), firstScene.c_str());
        return 2;
    }
    // Must come before PersistentPath is read below, which fixes the folder for the lock and the
    // preferences.
    if (!options.dataDir.empty()) engine::AppFolders::SetPersistentPath(options.dataDir);
    const std::filesystem::path dataFolder = engine::AppFolders::PersistentPath();
    // Declared before the store pointer, so it is destroyed after it and lives until RunGame
    // returns.
    engine::InstanceLock dataFolderLock;
    if (!LockDataFolder(dataFolderLock, dataFolder)) return 1;

    engine::ConsoleLogSink console;
    // The log is given the address of a local, so each return from here on must remove the sink
    // first.
    engine::Log::AddSink(&console);
    const std::shared_ptr<engine::PreferenceStore> store = OpenPreferences(dataFolder);
    if (!store) {
        engine::Log::Error("The preference store in {} could not be opened", dataFolder.string());
        engine::Log::RemoveSink(&console);
        return 1;
    }
    InstallDesktopServices(options);
    engine::AudioSystem::SetHeadless(options.headless);
    content::UseMarketingBuild(options.marketing);

    int status = 0;
    {
        // The inner block destroys the world while audio, services and preferences are still in
        // place, since its objects may use them as they go.
        engine::World world;
        world.LoadScene(firstScene, engine::LoadSceneMode::Single);
        // Carries out the requested load at once, so that the hook and the starts below find the
        // first scene built.
        world.ProcessSceneRequests();
        if (start.afterFirstScene) start.afterFirstScene(options);
        TellOfSetAsideStore(*store, options);
        if (!options.bonusMode.empty()) {
            // A bonus mode takes precedence over plain autoplay, which is then passed on as a flag
            // instead of starting races.
            content::StartBonusModeRuns(options.bonusMode, options.autoplay);
        } else if (options.autoplay) {
            content::StartAutoplayRaces();
        }
        status = options.headless ? RunHeadless(world, options) : RunWindowed(world, options);
        world.Quit();
    }
    engine::AudioSystem::Shutdown();
    engine::Services::Reset();
    engine::Preferences::Use(nullptr);
    // The sink goes last, so messages logged during the shutdown above still reach the console.
    engine::Log::RemoveSink(&console);
    return status;
}
