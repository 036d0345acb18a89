#include "screens/notification_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

void NotificationView::Awake() {
    View<NotificationView>::Awake();
    m_NotifList.clear();
}

Notification* NotificationView::Add(std::shared_ptr<const NotifInfo> info) {
    engine::Object* toast = engine::Instantiate(m_NotificationPrefab);
    Notification* notification = toast ? toast->GetComponent<Notification>() : nullptr;
    if (!notification) {
        engine::Log::Error("[NotificationView:NewNotif] the toast template has no Notification");
        if (toast) engine::Destroy(toast);
        return nullptr;
    }
    PlaceUnderView(engine::RectTransform::On(*toast));
    notification->Init(std::move(info));
    notification->OnNotifDestroy.Add([this](Notification& hidden) { OnNotifDestroy(hidden); });
    m_NotifList.emplace_back(notification);
    return notification;
}

// A child keeps its local position, which is measured from the middle of the parent's rectangle; the toast keeps
// the anchored position the template gave it instead, so its anchors put it at its height.
void NotificationView::PlaceUnderView(engine::RectTransform& toast) {
    const engine::Vector2 anchored = toast.anchoredPosition();
    toast.transform().SetParent(&object().transform(), false);
    toast.SetAnchoredPosition(anchored);
}

void NotificationView::OnNotifDestroy(Notification& notification) {
    std::erase_if(m_NotifList, [&](const engine::Ref<Notification>& live) { return live.get() == &notification; });
}
