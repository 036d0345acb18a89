#pragma once
// One toast on the toast layer. Its animation plays on its own and ends with the event "Hide", which removes
// it: nothing else ends a toast.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/notif_info.h"

class Notification : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr std::string_view kHideEvent = "Hide";

    engine::Event<void(Notification&)> OnNotifDestroy;
    std::vector<engine::SpritePtr> m_Icons;  // by icon id

    virtual void Init(std::shared_ptr<const NotifInfo> info);
    virtual void Show() {}
    // Leaves the live list and destroys the toast.
    virtual void Hide();

    void SetIcon(int iconId);
    void SetHeight(float height);
    void SetSide(NotifSide side);

    const engine::Ref<engine::Text>& text() const { return m_Text; }
    const engine::Ref<engine::Image>& icon() const { return m_Icon; }

    void OnAnimationEvent(std::string_view name) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<const NotifInfo> m_Info;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Text;
};
