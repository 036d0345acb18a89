#pragma once
// Base of the controls a pointer works: buttons, toggles, sliders, input fields, dropdowns. It tracks whether
// the pointer is over it and pressing it and whether it is selected, and shows that state on its target graphic
// by tint, sprite swap or animator trigger. It is interactable only while its own flag and every canvas group
// above it allow.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/color_block.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class CanvasGroup;

class Graphic;
class Image;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition transition);
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    // The graphic that shows the state; the object's own graphic unless set.
    Ref<Graphic> targetGraphic;
    Image* image() const;

    // Its own flag and the canvas groups above it both allow use.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return m_State; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    bool IsPressed() const { return m_PointerInside && m_PointerDown; }
    // Shows a state change; subclasses add to it (a toggle's checkmark is its own business).
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Refreshes the shown state when what decides it changed.
    void EvaluateAndTransition(bool instant);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    SelectionState CurrentState() const;
    void ApplyTint(SelectionState state, bool instant);
    void ApplySprite(SelectionState state);
    void ApplyTrigger(SelectionState state);
    bool GroupsAllowInteraction() const;

    bool m_Interactable = true;
    // The canvas groups over this object, as found at the hierarchy version beside them, and what they said at
    // the groups' interaction version beside that.
    mutable std::vector<Ref<CanvasGroup>> m_GroupsOver;
    mutable Ref<Object> m_GroupsRoot;  // the root of the tree the groups were found in
    mutable std::uint64_t m_GroupsFoundAt = std::numeric_limits<std::uint64_t>::max();  // its branch version then
    mutable std::uint64_t m_GroupsAskedAt = std::numeric_limits<std::uint64_t>::max();
    mutable bool m_GroupsAllow = true;
    Transition m_Transition = Transition::ColorTint;
    SelectionState m_State = SelectionState::Normal;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_Selected = false;
};

}  // namespace engine
