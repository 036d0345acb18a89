/*
 * Reduces pointer, selection and interactability to one state and shows it as a tint, a sprite or
 * an animation trigger. Event handlers only set flags and call EvaluateAndTransition, which
 * derives the state again and acts when it differs or when told to be instant. Update repeats this
 * to catch changes in the canvas groups above, so the group answer is cached against version
 * counters.
 */
#include "engine/ui/selectable.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (m_Interactable == interactable) return;
    m_Interactable = interactable;
    if (!interactable && m_Selected) {
        // Clears the event system's selection only if it still points here, so another object's
        // selection is left alone.
        if (EventSystem* events = EventSystem::current(); events && events->currentSelectedGameObject() == &object()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition(false);
}

void Selectable::SetTransition(Transition transition) {
    if (m_Transition == transition) return;
    DoStateTransition(SelectionState::Normal, true);  // undo the old look before the new one takes over
    m_Transition = transition;
    // Reapplies the stored state without deriving it again.
    DoStateTransition(m_State, true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

bool Selectable::IsInteractable() const { return m_Interactable && GroupsAllowInteraction(); }

// Asked every frame by every selectable. A group above it comes, goes or moves only with a change in its own
// tree, which that tree's root notes; the race changes other trees every frame. A move out of that tree is a change
// in it too, so while its version stands the root need not be looked for again. What the groups say changes only
// with that or with a group's interaction switches.
bool Selectable::GroupsAllowInteraction() const {
    const std::uint64_t asked = CanvasGroup::interactionVersion();
    const Object* found = m_GroupsRoot.get();
    // Holds while the root's tree and the interaction switches both stand unchanged.
    if (found && found->branchVersion() == m_GroupsFoundAt && asked == m_GroupsAskedAt) return m_GroupsAllow;
    Object& root = object().transform().root().object();
    // The group list is rebuilt only for a new root or a changed tree; after a mere switch change,
    // the kept list is just asked again.
    if (found != &root || m_GroupsFoundAt != root.branchVersion()) {
        m_GroupsOver = CanvasGroup::GroupsOver(object());
        m_GroupsRoot = &root;
        m_GroupsFoundAt = root.branchVersion();
    }
    m_GroupsAllow = CanvasGroup::AllowInteraction(m_GroupsOver);
    m_GroupsAskedAt = asked;
    return m_GroupsAllow;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&object());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; CurrentState puts Disabled ahead of it.
    m_PointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    m_PointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_PointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_PointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    m_Selected = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    m_Selected = false;
    EvaluateAndTransition(false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (m_Transition) {
        case Transition::ColorTint:
            ApplyTint(state, instant);
            return;
        case Transition::SpriteSwap:
            ApplySprite(state);
            return;
        case Transition::Animation:
            ApplyTrigger(state);
            return;
        case Transition::None:
            return;
    }
}

// The state is stored even while inactive but shown only when active. `instant` forces the look
// through when the state is the same, which OnEnable relies on.
void Selectable::EvaluateAndTransition(bool instant) {
    const SelectionState state = CurrentState();
    if (state == m_State && !instant) return;
    m_State = state;
    if (isActiveAndEnabled()) DoStateTransition(state, instant);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

// Resets the look directly and leaves m_State as it was; the forced pass in OnEnable brings the
// look back. m_Selected is not cleared here.
void Selectable::OnDisable() {
    m_PointerInside = false;
    m_PointerDown = false;
    DoStateTransition(SelectionState::Normal, true);
}

// Canvas groups above can change without telling anyone, so the state is looked at every frame.
void Selectable::Update() { EvaluateAndTransition(false); }

// The order is the priority. An element that is both selected and under the pointer shows
// Selected, not Highlighted.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (m_Selected) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTint(SelectionState state, bool instant) {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    // Indexed by the state's numeric value, so the order here must follow the SelectionState enum;
    // the sprite and trigger arrays below depend on it too.
    const Color tints[] = {colors.normalColor, colors.highlightedColor, colors.pressedColor, colors.selectedColor,
                           colors.disabledColor};
    const Color tint = tints[static_cast<int>(state)] * colors.colorMultiplier;
    graphic->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::ApplySprite(SelectionState state) {
    Image* target = image();
    if (!target) return;
    // Normal passes null, so no override remains; a state whose sprite is not set does the same.
    const SpritePtr sprites[] = {nullptr, spriteState.highlightedSprite, spriteState.pressedSprite,
                                 spriteState.selectedSprite, spriteState.disabledSprite};
    target->SetOverrideSprite(sprites[static_cast<int>(state)]);
}

void Selectable::ApplyTrigger(SelectionState state) {
    auto* animator = GetComponent<Animator>();
    if (!animator || !animator->isActiveAndEnabled()) return;
    const std::string* triggers[] = {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                     &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                     &animationTriggers.disabledTrigger};
    // All triggers are reset first, so one still pending from an earlier state does not compete
    // with the new one. The parameter checks allow an animator that defines only some of them.
    for (const std::string* trigger : triggers) {
        if (animator->HasParameter(*trigger)) animator->ResetTrigger(*trigger);
    }
    const std::string& trigger = *triggers[static_cast<int>(state)];
    if (animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

}  // namespace engine
