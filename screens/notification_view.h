#pragma once
// The toast layer: makes toasts from the template at their height and keeps the ones not yet hidden. It is
// shown on its first frame and stays for the whole game; toasts at one height overlap.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "screens/notification.h"
#include "screens/view.h"

class NotificationView : public View<NotificationView> {
public:
    engine::Prefab m_NotificationPrefab;  // the toast template

    template <typename T>
        requires std::is_base_of_v<NotifInfo, T>
    Notification* NewNotif(T info) {
        return Add(std::make_shared<T>(std::move(info)));
    }

    void OnNotifDestroy(Notification& notification);
    const std::vector<engine::Ref<Notification>>& NotifList() const { return m_NotifList; }

protected:
    void Awake() override;
    void Start() override { Show(); }

private:
    Notification* Add(std::shared_ptr<const NotifInfo> info);
    void PlaceUnderView(engine::RectTransform& toast);

    std::vector<engine::Ref<Notification>> m_NotifList;
};
