/*
 * Fills a toast from its NotifInfo and removes it when its animation reports the hide event. Awake
 * collects the parts from the object and its children, and Init then pushes text, icon, height and
 * side into them, so Awake has to run first. A part that wasn't found is skipped.
 */
#include "screens/notification.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"

void Notification::Awake() {
    m_RectTransform = GetComponent<engine::RectTransform>();
    m_Animator = GetComponent<engine::Animator>();
    m_Text = GetComponentInChildren<engine::Text>(true);
    m_Icon = GetComponentInChildren<engine::Image>(true);
}

void Notification::Init(std::shared_ptr<const NotifInfo> info) {
    m_Info = std::move(info);
    if (engine::Text* text = m_Text.get()) text->SetText(m_Info->Text());
    SetIcon(m_Info->IconID());
    SetHeight(m_Info->Height());
    SetSide(m_Info->Side());
}

void Notification::Hide() {
    // Listeners are told before the destruction, while they can still use the toast.
    OnNotifDestroy(*this);
    engine::Destroy(&object());
}

void Notification::SetIcon(int iconId) {
    engine::Image* icon = m_Icon.get();
    if (!icon) return;
    // An id outside the list, such as the default -1, hides the icon object.
    const bool known = iconId >= 0 && iconId < static_cast<int>(m_Icons.size());
    icon->object().SetActive(known);
    if (known) icon->SetSprite(m_Icons[static_cast<std::size_t>(iconId)]);
}

void Notification::SetHeight(float height) {
    engine::RectTransform* rect = m_RectTransform.get();
    if (!rect) return;
    const float y = std::clamp(height, 0.0f, 1.0f);
    // Both anchors get the same y, which pins the toast to one height: 0.75 is three quarters of
    // the way up its parent.
    rect->SetAnchorMin({rect->anchorMin().x, y});
    rect->SetAnchorMax({rect->anchorMax().x, y});
}

void Notification::SetSide(NotifSide side) {
    engine::RectTransform* rect = m_RectTransform.get();
    if (side != NotifSide::LEFT || !rect) return;
    rect->SetAnchorMin({0.0f, rect->anchorMin().y});
    rect->SetAnchorMax({0.0f, rect->anchorMax().y});
    engine::Vector3 position = object().transform().position();
    position.x = -position.x;
    object().transform().SetPosition(position);
}

void Notification::OnAnimationEvent(std::string_view name) {
    if (name == kHideEvent) Hide();
}
