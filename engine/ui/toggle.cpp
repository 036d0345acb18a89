/*
 * Keeps a switch's on state, its checkmark and its group in step. Clicks and both setters end in
 * Set, which stores the state, has the group turn the others off, then fades the checkmark and
 * tells listeners. Enabling joins the group and disabling leaves it, so an inactive toggle neither
 * obeys nor affects its group.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

ToggleGroup* Toggle::group() const { return m_Group.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_Group.get() == group) return;
    if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(*this);
    m_Group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (m_IsOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = m_Group.get()) {
        group->RegisterToggle(*this);
        // Silent: joining on enable turns the others off without calling their listeners.
        if (m_IsOn) group->NotifyToggleOn(*this, false);
    }
    ShowCheckmark(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_Group.get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    ToggleGroup* group = m_Group.get();
    // The last one on in a group that must keep one stays on.
    if (!on && group && isActiveAndEnabled() && !group->allowSwitchOff && group->IsOnlyOneOn(*this)) return;
    // Stored before the group is told, so listeners of toggles turned off already see this one on.
    m_IsOn = on;
    if (group && on && isActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    ShowCheckmark(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::ShowCheckmark(bool instant) {
    if (Graphic* checkmark = graphic.get()) checkmark->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

}  // namespace engine
