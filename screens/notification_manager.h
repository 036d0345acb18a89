#pragma once
// The flags of the daily wheel's reminder: whether the player was asked for notification permission and whether
// the remote configuration wants reminders at all.

#include <functional>
#include <optional>

#include "engine/platform/date_time.h"
#include "flow/base/singleton_mb.h"

class NotificationManager : public SingletonMB<NotificationManager> {
public:
    static constexpr const char* kAskedForNotificationsKey = "extra:asked_for_notifications";

    static inline bool NotificationsPermitted = false;  // nothing grants it: no platform service asks the player

    static bool RequestedNotificationPermissions();
    static void SetRequestedNotificationPermissions(bool requested);
    static bool NotificationsEnabled();

    // Marks the player as asked. The completion is not called: there is no permission answer to wait for.
    static void Register(const std::function<void()>& onRegisterComplete);
    // When the next free spin is due, in local time; nothing while the wheel has no stored spin or interval. No
    // platform notification service exists, so the time is logged rather than scheduled.
    static std::optional<engine::DateTime> LocalNotification();
};
