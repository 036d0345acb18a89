/*
 * Declares a selectable whose stored value is the single source for the fill and handle anchors.
 * Both value setters funnel into one private method and differ only in whether the event fires,
 * and the pointer handlers reach it by way of the normalised setter. Range, whole-number flag and
 * direction sit behind setters because changing one has to refresh what is shown.
 */
#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill stretches to
// the value and the handle sits at it.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Either may be empty. Their anchors are overwritten on both axes at each redraw.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<void(float)> onValueChanged;

    Direction direction() const { return m_Direction; }
    void SetDirection(Direction direction);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);

    float value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    // For code that mirrors outside state and must not set off the listeners.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    bool reversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    // Index into a Vector2: 0 is x, 1 is y.
    int axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
};

}  // namespace engine
