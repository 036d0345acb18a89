/*
 * Keeps the asked-for-permission flag in the preferences, reads the notification switch from the
 * config and works out when the next free spin is due. LocalNotification logs and returns that
 * time, and schedules nothing itself.
 */
#include "screens/notification_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/config_manager.h"
#include "screens/wheel_spin_clock.h"

bool NotificationManager::RequestedNotificationPermissions() {
    return engine::Preferences::GetInt(kAskedForNotificationsKey, 0) == 1;
}

void NotificationManager::SetRequestedNotificationPermissions(bool requested) {
    engine::Preferences::SetInt(kAskedForNotificationsKey, requested ? 1 : 0);
}

bool NotificationManager::NotificationsEnabled() {
    // Stays false if the config call leaves it untouched.
    bool enabled = false;
    Pelmak::Config::ConfigManager::GetConfigProperty("wof_notifications", enabled);
    return enabled;
}

void NotificationManager::Register(const std::function<void()>& /*onRegisterComplete*/) {
    if (!RequestedNotificationPermissions()) SetRequestedNotificationPermissions(true);
}

std::optional<engine::DateTime> NotificationManager::LocalNotification() {
    const auto left = WheelSpinClock::MinutesLeft();
    if (!left) return std::nullopt;
    // The clock counts in minutes and AddSeconds takes seconds: 30 minutes left become 1800
    // seconds from now.
    const engine::DateTime due = engine::Clock::LocalNow().AddSeconds(*left * 60.0);
    engine::Log::Info("[NotificationManager] the next free spin is due at {}", due.Ticks());
    return due;
}
