// The development app: the game with development mode on from the start and the configuration tools linked in.
// F9 opens the model console over any screen; --scene starts a demo scene in place of the game; --capture-icons
// photographs the racer models.

#include "apps/kestrune/game_main.h"
#include "content/tools/console_switch.h"
#include "content/tools/config_console_builder.h"
#include "content/tools/config_demo_scenes.h"
#include "content/tools/icon_capture_scene.h"
#include "engine/core/object.h"
#include "engine/platform/app_folders.h"

namespace {

void RegisterToolScenes() {
    content::tools::RegisterConfigDemoScenes();
    content::tools::RegisterIconCaptureScene();
}

void AddConsole(const AppOptions& options) {
    Pelmak::Config::ConfigModelConsole& console = content::tools::BuildConfigModelConsole();
    auto* consoleSwitch = console.object().AddComponent<content::tools::ConsoleSwitch>();
    consoleSwitch->console = &console;
    // A demo scene has no menu to wait for.
    if (options.console && !options.scene.empty()) {
        console.Open();
    } else {
        consoleSwitch->openWithMenu = options.console;
    }
}

void AddTools(const AppOptions& options) {
    if (options.captureIcons) {
        engine::Object::Create("IconCaptureRun")->AddComponent<content::tools::IconCaptureRun>();
        return;
    }
    AddConsole(options);
}

}  // namespace

int main(int argc, char** argv) {
    engine::AppFolders::SetDevelopmentBuild(true);
    const int status = RunGame(argc, argv,
                               GameStart{.flavour = AppFlavour::Development,
                                         .registerScenes = RegisterToolScenes,
                                         .afterFirstScene = AddTools});
    // An icon that could not be written fails the run, so a script that captures them notices.
    return status == 0 && content::tools::IconCaptureRun::failedWrites() > 0 ? 1 : status;
}
