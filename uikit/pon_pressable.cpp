/*
 * Scales an element down on pointer down and back up on pointer up, with one tween handle serving
 * both directions. Each handler kills the running tween before ScaleTo starts the next, so two
 * tweens never pull on the scale together. Both targets derive from the recorded rest scale, and
 * disabling or destroying the component snaps the element back to it.
 */
#include "uikit/pon_pressable.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelmak::UI {

void PonPressable::Awake() {
    pressableTransform = engine::Ref<engine::RectTransform>(&engine::RectTransform::On(object()));
    startScale = transform().localScale();
}

void PonPressable::Start() { Init(); }

void PonPressable::Init() {
    startScale = transform().localScale();
    m_PonEnabled = true;
}

bool PonPressable::FeedbackAllowed() const {
    const engine::Button* button = m_PonButton.get();
    return !button || (button->IsInteractable() && m_PonEnabled);
}

void PonPressable::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!FeedbackAllowed()) return;
    m_Tween.Kill();
    // FeedbackAllowed looks at m_PonEnabled only when a button is set, so an element without one
    // needs this second check.
    if (!m_PonEnabled) return;
    // Measured from the rest scale, not the present one, so quick repeated presses don't add up:
    // rest scale 2 goes to 1.9 with the default factor.
    ScaleTo(startScale * shrinkAnimScale, shrinkAnimDuration, engine::Ease::Linear);
    m_Shrunk = true;
}

// A shrunk element always comes back, even when its button stopped being interactable while it was held.
void PonPressable::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!FeedbackAllowed() && !m_Shrunk) return;
    m_Tween.Kill();
    ScaleTo(startScale, returnAnimDuration, engine::Ease::OutBounce);
    m_Shrunk = false;
}

void PonPressable::ScaleTo(engine::Vector3 scale, float duration, engine::Ease ease) {
    engine::RectTransform* rect = pressableTransform.get();
    if (!rect) return;
    m_Tween = engine::Tweens::Sequence();
    m_Tween.Append(engine::DOScale(rect->transform(), scale, duration).SetEase(ease));
    m_Tween.OnComplete([this] { m_Tween = {}; }).SetTarget(this);
}

void PonPressable::ResetScale() {
    m_Tween.Kill();
    m_Tween = {};
    m_Shrunk = false;
    if (engine::RectTransform* rect = pressableTransform.get()) rect->transform().SetLocalScale(startScale);
}

void PonPressable::OnDisable() { ResetScale(); }

void PonPressable::OnDestroy() { ResetScale(); }

}  // namespace Pelmak::UI
