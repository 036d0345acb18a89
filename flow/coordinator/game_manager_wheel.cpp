/*
 * Opens and closes the wheel of fortune, and uses the wait for the next spin to ask about
 * notifications. When a spin is ready and the wheel has rewards, the wheel is shown; when none is
 * ready, a panel may come up instead. That panel's two buttons both close it, and the OK button
 * also registers for notifications.
 */
#include "engine/core/log.h"
#include "flow/base/optional_object.h"
#include "flow/coordinator/game_manager.h"
#include "race/char_controller.h"
#include "screens/main_menu_view.h"
#include "screens/notification_manager.h"
#include "screens/wheel_of_fortune_view.h"
#include "screens/wheel_spin_clock.h"

bool GameManager::SpinReady() { return WheelSpinClock::SpinReady(); }

void GameManager::OpenWheelOfFortune() {
    if (SpinReady()) {
        // A wheel without slices has nothing to stop on: it is never shown.
        if (!Kestrune::UI::View::WheelOfFortuneView::HasRewards()) {
            engine::Log::Warning("[GameManager:OpenWheelOfFortune] the model has no wheel rewards");
            return;
        }
        if (auto* wheel = m_WheelOfFortuneView.get()) wheel->Show();
        return;
    }
    // The panel is left out once permission has been requested, so the player is not asked again.
    if (NotificationManager::NotificationsEnabled() && !NotificationManager::RequestedNotificationPermissions()) {
        if (MainMenuView* menu = m_MainMenuView.get()) SetActiveIfPresent(menu->NotificationPrePanel, true);
    }
}

void GameManager::CloseWheelOfFortune() {
    if (auto* wheel = m_WheelOfFortuneView.get()) wheel->Hide();
}

void GameManager::GiveSharkAtStart() {
    if (CharController* racer = PlayerRacer()) racer->ActivateSharkModeAtStart();
}

void GameManager::OnNotificationsPrePanelOkClick() {
    OnNotificationsPrePanelCancelClick();
    // The local notification is set up in the callback, after the registration has answered.
    NotificationManager::Register([] { NotificationManager::LocalNotification(); });
}

void GameManager::OnNotificationsPrePanelCancelClick() {
    if (MainMenuView* menu = m_MainMenuView.get()) SetActiveIfPresent(menu->NotificationPrePanel, false);
}
