#include "screens/notification_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"

void NotificationView::Awake() {
    View<NotificationView>::Awake();
    m_NotifList.clear();
}

Notification* NotificationView::Add(std::shared_ptr<const NotifInfo> info) {
    engine::Object* toast = engine::Instantiate(m_NotificationPrefab, &object().transform());
    Notification* notification = toast ? toast->GetComponent<Notification>() : nullptr;
    if (!notification) {
        engine::Log::Error("[NotificationView:NewNotif] the toast template has no Notification");
        return nullptr;
    }
    notification->Init(std::move(info));
    notification->OnNotifDestroy.Add([this](Notification& hidden) { OnNotifDestroy(hidden); });
    m_NotifList.emplace_back(notification);
    return notification;
}

void NotificationView::OnNotifDestroy(Notification& notification) {
    std::erase_if(m_NotifList, [&](const engine::Ref<Notification>& live) { return live.get() == &notification; });
}
