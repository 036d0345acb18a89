/*
 * Holds the enabled toggles of one group as weak references and switches the others off when one
 * goes on. Toggles register and report themselves; the group answers by calling their setters,
 * with its own keep-one rule lifted for the moment. Loops run over a fresh list of live toggles,
 * so a listener that registers or unregisters one does not upset them.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Entries whose toggle is gone are dropped here as well.
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other != &toggle && other->isOn()) TurnOff(*other, notify);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](const Toggle* t) { return !t->isOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* toggle : Toggles()) TurnOff(*toggle, notify);
}

bool ToggleGroup::IsOnlyOneOn(const Toggle& toggle) const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.size() == 1 && on.front() == &toggle;
}

// Off by the group's own hand: the rule that keeps one on does not apply.
void ToggleGroup::TurnOff(Toggle& toggle, bool notify) {
    // Toggle::Set reads this flag and would otherwise refuse to turn off the last one on.
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;
    if (notify) {
        toggle.SetIsOn(false);
    } else {
        toggle.SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allow;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& t : m_Toggles) {
        if (t) toggles.push_back(t.get());
    }
    return toggles;
}

}  // namespace engine
