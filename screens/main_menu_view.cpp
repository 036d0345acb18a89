#include "screens/main_menu_view.h"

#include "flow/base/optional_object.h"
#include "flow/data_manager.h"

void MainMenuView::Show() {
    View<MainMenuView>::Show();
    const int held = DataManager::HeldBonusPoints;
    DataManager::HeldBonusPoints = 0;
    if (held != 0) DataManager::AddBonusPoints(held);
}

void MainMenuView::HideNewsfeedButton() {
    SetActiveIfPresent(m_NewsfeedButton, false);
}
