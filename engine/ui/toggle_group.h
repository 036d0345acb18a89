#pragma once
// Radio-button behaviour for the toggles that name it as their group: at most one is on, and unless switching
// off is allowed, exactly one once any was.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // `toggle` went on: every other one goes off (telling its listeners when `notify`).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    bool IsOnlyOneOn(const Toggle& toggle) const;

private:
    std::vector<Toggle*> Toggles() const;
    void TurnOff(Toggle& toggle, bool notify);

    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace engine
