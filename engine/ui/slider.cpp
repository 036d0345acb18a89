/*
 * Maps a value to anchors on a track, and a pointer position on that track back to a value.
 * Presses, drags and range changes go through Set, which clamps, stores, redraws and then notifies
 * if asked. Set does nothing for an unchanged value, so callers that alter how a value is shown
 * redraw themselves.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    m_MinValue = value;
    Set(m_Value, true);
    // Needed even when the value stays put, because its share of the range has changed: 5 is
    // halfway from 0 to 10 but at the start from 5 to 10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (m_MaxValue == m_MinValue) return 0.0f;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, value)); }

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == InputButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && IsInteractable()) UpdateDrag(eventData);
}

// A slider follows the finger from the first pixel, without waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == m_Value) return;
    m_Value = clamped;
    // The anchors move before the event, so listeners find the new value already shown.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_Value);
}

float Slider::ClampValue(float value) const {
    // std::clamp needs its bounds in order, while a minimum above the maximum is accepted here.
    const float lo = std::min(m_MinValue, m_MaxValue);
    const float hi = std::max(m_MinValue, m_MaxValue);
    const float clamped = std::clamp(value, lo, hi);
    return m_WholeNumbers ? std::round(clamped) : clamped;
}

void Slider::UpdateVisuals() {
    // Reversed directions measure from the far end: a fraction of 0.25 is shown at 0.75, so the
    // fill spans 0.75 to 1.
    const float shown = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo(0.0f), hi(1.0f);
        if (reversed()) {
            lo[a] = shown;
        } else {
            hi[a] = shown;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo(0.0f), hi(1.0f);
        lo[a] = hi[a] = shown;
        handle->SetAnchors(lo, hi);
    }
}

// The pointer's place along the handle's (or else the fill's) parent rectangle becomes the value.
void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Anchors are fractions of the parent, so the pointer has to be measured against the parent
    // too.
    RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!track) return;
    const Rect r = track->rect();
    const int a = axis();
    Vector2 local;
    if (r.size()[a] <= 0.0f ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, nullptr, local)) {
        return;
    }
    // On a track from -100 to 100, a local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Points past the ends clamp to them.
    const float t = Mathf::Clamp01((local[a] - r.position()[a]) / r.size()[a]);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

}  // namespace engine
