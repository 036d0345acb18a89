#include "screens/main_menu_view.h"

#include "flow/data_manager.h"

void MainMenuView::Show() {
    View<MainMenuView>::Show();
    const int held = DataManager::HeldBonusPoints;
    DataManager::HeldBonusPoints = 0;
    if (held != 0) DataManager::AddBonusPoints(held);
}

void MainMenuView::HideNewsfeedButton() {
    if (engine::Object* button = m_NewsfeedButton.get()) button->SetActive(false);
}
