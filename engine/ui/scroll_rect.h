#pragma once
// A viewport onto larger content that the pointer drags. Past the content's edges it stretches back elastically,
// stops dead, or goes anywhere; released with speed it glides on and slows down. The drag hooks are virtual, so
// a subclass can hand some drags to an outer scroll view, e.g.:
//   void OnBeginDrag(PointerEventData& e) override {
//       if (ShouldHandOn(e)) ExecuteEvents::ExecuteHierarchy(transform().parentObject(), e, &IBeginDragHandler::OnBeginDrag);
//       else ScrollRect::OnBeginDrag(e);
//   }

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the content takes to spring back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the glide speed kept after one second
    float scrollSensitivity = 1.0f;
    Event<void(Vector2)> onValueChanged;  // the normalized position, whenever content or view moved

    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = Vector2(0.0f); }
    bool dragging() const { return m_Dragging; }

    // 0 with the content's left (bottom) edge at the view's, 1 with its right (top) edge at the view's.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    RectTransform& viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // The content moves by the scroll delta times the sensitivity (+y up), along the axes it scrolls.
    void OnScroll(PointerEventData& eventData) override;

protected:
    bool IsActive() const;
    // Moves the content along the axes that scroll; the other axis stays.
    virtual void SetContentAnchoredPosition(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void UpdateBounds() const;
    Rect ContentBoundsInView() const;
    // How far the content must move to sit back inside the view after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void MoveAfterRelease(float dt);
    void UpdatePrevData();

    Vector2 m_Velocity{0.0f};
    bool m_Dragging = false;
    Vector2 m_PointerStartLocalCursor{0.0f};
    Vector2 m_ContentStartPosition{0.0f};
    mutable Rect m_ViewBounds;
    mutable Rect m_ContentBounds;
    Vector2 m_PrevPosition{0.0f};
    Rect m_PrevViewBounds;
    Rect m_PrevContentBounds;
};

}  // namespace engine
