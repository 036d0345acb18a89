/*
 * Polls each frame and toggles the linked console on F9, or opens it once by itself when the main
 * menu is visible and no longer in transition.
 */
#include "content/tools/console_switch.h"

#include "engine/input/input.h"
#include "screens/main_menu_view.h"

namespace content::tools {

void ConsoleSwitch::Update() {
    if (!console) return;
    if (openWithMenu && MenuIsUp()) {
        // Cleared before opening, so closing the console later does not bring it back.
        openWithMenu = false;
        console->Open();
    }
    if (!engine::Input::GetKeyDown(engine::KeyCode::F9)) return;
    if (console->isOpen()) {
        console->Close();
    } else {
        console->Open();
    }
}

bool ConsoleSwitch::MenuIsUp() {
    const MainMenuView* menu = MainMenuView::Instance();
    return menu && menu->IsVisible() && !menu->InTransition();
}

}  // namespace content::tools
