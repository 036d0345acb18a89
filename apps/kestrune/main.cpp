// The game executable: a window on a desktop, or the same game without one (--headless) at a fixed 60 frames
// per second of game time.

#include <cstdio>
#include <memory>

#include "apps/kestrune/app_options.h"
#include "content/game_scenes.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services.h"

namespace {

constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr const char* kPreferencesFile = "preferences.db";

bool OpenPreferences() {
    auto store = std::make_shared<engine::PreferenceStore>();
    if (!store->Open(engine::AppFolders::PersistentPath() / kPreferencesFile)) return false;
    engine::Preferences::Use(store);
    return true;
}

int RunHeadless(engine::World& world, const AppOptions& options) {
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (engine::AppFolders::QuitRequested()) break;
        world.Step(kHeadlessFrameSeconds);
    }
    world.Quit();
    return 0;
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
        engine::Log::Error("The preference store in {} could not be opened", engine::AppFolders::PersistentPath().string());
        return 1;
    }
    engine::Services::UseChannel(std::make_shared<engine::DesktopChannelService>(options.channel));

    content::RegisterGameScenes();
    engine::World world;
    world.LoadScene("Preload", engine::LoadSceneMode::Single);
    world.ProcessSceneRequests();

    if (!options.headless) {
        engine::Log::Error("This build has no window yet; run with --headless");
        return 1;
    }
    const int status = RunHeadless(world, options);
    engine::Log::RemoveSink(&console);
    return status;
}
