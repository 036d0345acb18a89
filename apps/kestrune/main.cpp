// The game executable: a window on a desktop, or the same game without one (--headless) at a fixed 60 frames
// per second of game time.

#include <cstdio>
#include <memory>

#include "apps/kestrune/app_options.h"
#include "apps/kestrune/game_loop.h"
#include "content/autoplay.h"
#include "content/autoplay_start.h"
#include "content/desktop_ad_overlay.h"
#include "content/desktop_leaderboard_overlay.h"
#include "content/game_scenes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/desktop_game_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services.h"

namespace {

constexpr const char* kPreferencesFile = "preferences.db";

bool OpenPreferences() {
    auto store = std::make_shared<engine::PreferenceStore>();
    if (!store->Open(engine::AppFolders::PersistentPath() / kPreferencesFile)) return false;
    engine::Preferences::Use(store);
    return true;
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

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kestrune: %s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;

    engine::ConsoleLogSink console;
    engine::Log::AddSink(&console);
    if (!options.dataDir.empty()) engine::AppFolders::SetPersistentPath(options.dataDir);
    if (!OpenPreferences()) {
        engine::Log::Error("The preference store in {} could not be opened",
                           engine::AppFolders::PersistentPath().string());
        return 1;
    }
    InstallDesktopServices(options);
    engine::AudioSystem::SetHeadless(options.headless);

    content::RegisterGameScenes();
    int status = 0;
    {
        engine::World world;
        world.LoadScene("Preload", engine::LoadSceneMode::Single);
        world.ProcessSceneRequests();
        if (options.autoplay) {
            content::StartAutoplayRaces();
            content::StartAutoplay();
        }
        status = options.headless ? RunHeadless(world, options) : RunWindowed(world, options);
        world.Quit();
    }
    engine::AudioSystem::Shutdown();
    engine::Services::Reset();
    engine::Preferences::Use(nullptr);
    engine::Log::RemoveSink(&console);
    return status;
}
