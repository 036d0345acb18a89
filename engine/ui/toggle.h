#pragma once
// An on-off switch: a click flips it, its checkmark graphic shows it, and in a group turning one on turns the
// others off.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;  // the checkmark, shown while on
    Event<void(bool)> onValueChanged;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark(bool instant);

    bool m_IsOn = true;
    Ref<ToggleGroup> m_Group;
};

}  // namespace engine
