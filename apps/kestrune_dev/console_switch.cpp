/*
 * Opens the console by itself once, when the menu is first up and settled, and lets F9 toggle it
 * on any frame; without a console it does nothing.
 */
#include "apps/kestrune_dev/console_switch.h"

#include "engine/input/input.h"
#include "screens/main_menu_view.h"

void ConsoleSwitch::Update() {
    if (!console) return;
    if (openWithMenu && MenuIsUp()) {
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
