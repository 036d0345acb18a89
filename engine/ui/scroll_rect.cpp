/*
 * Moves a content rectangle within a view in response to drags, the wheel and leftover speed.
 * Handlers and LateUpdate first refresh both bounds in the view's local space, then ask
 * CalculateOffset how far a proposed position would leave the content out of place, and lastly
 * write the anchored position. Bounds are cached, so CalculateOffset is only right after
 * UpdateBounds. While dragging, LateUpdate measures the speed; after release it spends that speed
 * on gliding or springing back. It also raises the change event, by comparing with the values
 * saved after the last one.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// How far content pulled `overStretching` past the edge of a view `viewSize` long actually moves: less and less.
float RubberDelta(float overStretching, float viewSize) {
    // The result approaches viewSize but stays below it. For a view 100 long pulled 100 too far: 1
    // - 1 / 1.55 is about 0.355, so the content moves about 35.5.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

RectTransform& ScrollRect::viewRect() const {
    return viewport ? *viewport.get() : RectTransform::On(object());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Stops a glide still running from an earlier release.
    if (eventData.button == InputButton::Left) m_Velocity = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActive()) return;
    UpdateBounds();
    // The conversion's result is ignored below, so this zero is the start point if it fails.
    m_PointerStartLocalCursor = Vector2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                             m_PointerStartLocalCursor);
    m_ContentStartPosition = content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != InputButton::Left || !IsActive()) return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                                  localCursor)) {
        return;
    }
    UpdateBounds();
    // Measured from where the drag began rather than from the last event, so clamping or
    // rubber-banding does not pile up and the content returns with the pointer.
    Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // Adding the offset puts the content fully back inside; the elastic case then gives part of
    // the overshoot back. Pulled 100 too far right in a view 100 wide, offset.x is -100 and
    // RubberDelta about -35.5, so the content ends 35.5 past the edge. Unrestricted movement gets
    // a zero offset.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_ViewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_ViewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // A view that scrolls one way takes a wheel turned either way.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate springs it back when no drag is on.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

// The content check matters as much as the enabled one: the handlers dereference content after it.
bool ScrollRect::IsActive() const { return isActiveAndEnabled() && content; }

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // Keeps the cached bounds in step with the move, for code that reads them next.
    UpdateBounds();
}

void ScrollRect::OnEnable() { m_Velocity = Vector2(0.0f); }

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    UpdateBounds();
    // Unscaled time keeps scrolling alive while game time is slowed or stopped.
    const float dt = Time::unscaledDeltaTime();
    if (!m_Dragging) MoveAfterRelease(dt);
    if (m_Dragging && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (content->anchoredPosition() - m_PrevPosition) / dt;
        // Blends towards the measured speed to even out jitter: a 0.02 s frame counts for 0.2, one
        // of 0.1 s or longer replaces the old speed outright.
        m_Velocity = glm::mix(m_Velocity, newVelocity, std::min(dt * 10.0f, 1.0f));
    }
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->anchoredPosition() != m_PrevPosition) {
        onValueChanged.Invoke(normalizedPosition());
        // Saved after the event, so a position a listener sets through SetNormalizedPosition does
        // not raise it again next frame.
        UpdatePrevData();
    }
}

// Springs back inside when out of bounds, else glides on and slows down.
void ScrollRect::MoveAfterRelease(float dt) {
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (dt <= 0.0f || (offset == Vector2(0.0f) && m_Velocity == Vector2(0.0f))) return;
    const Vector2 start = content->anchoredPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
            float speed = m_Velocity[axis];
            // SmoothDamp updates `speed` too, so the release speed carries into the spring and on
            // to the next frame.
            position[axis] = Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity,
                                               std::numeric_limits<float>::infinity(), dt);
            m_Velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
        } else if (inertia) {
            // The power makes the slowdown independent of frame rate: two half-length frames
            // multiply to the same factor as one whole frame.
            m_Velocity[axis] *= std::pow(decelerationRate, dt);
            // Exponential decay would not reach zero soon; cutting off below 1 lets the early
            // return above take over.
            if (std::abs(m_Velocity[axis]) < 1.0f) m_Velocity[axis] = 0.0f;
            position[axis] += m_Velocity[axis] * dt;
        } else {
            m_Velocity[axis] = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
    SetContentAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content) return 0.0f;
    UpdateBounds();
    const float contentSize = m_ContentBounds.size()[axis];
    const float viewSize = m_ViewBounds.size()[axis];
    const float viewMin = m_ViewBounds.min()[axis];
    const float contentMin = m_ContentBounds.min()[axis];
    // UpdateBounds grows small content to the view's size, so there is no hidden length to divide
    // by and only the two ends are reported.
    if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // With the view from 0 to 100 and the content from -50 to 250, this is 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 below the
// view's. It writes to content directly, so it also works on an axis whose scrolling is off and
// skips overrides of SetContentAnchoredPosition.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    const float hiddenLength = m_ContentBounds.size()[axis] - m_ViewBounds.size()[axis];
    const float contentMinWanted = m_ViewBounds.min()[axis] - value * hiddenLength;
    Vector2 position = content->anchoredPosition();
    const float wanted = position[axis] + contentMinWanted - m_ContentBounds.min()[axis];
    if (std::abs(position[axis] - wanted) <= 0.01f) return;
    position[axis] = wanted;
    content->SetAnchoredPosition(position);
    // Leftover speed would carry the content away from the position just set.
    m_Velocity[axis] = 0.0f;
    UpdateBounds();
}

// Both bounds in the view's local space. Content smaller than the view counts as view-sized, grown about its
// pivot, so a short list rests where its pivot puts it instead of floating.
void ScrollRect::UpdateBounds() const {
    m_ViewBounds = viewRect().rect();
    if (!content) return;
    Rect bounds = ContentBoundsInView();
    const Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = m_ViewBounds.size()[axis] - bounds.size()[axis];
        if (excess <= 0.0f) continue;
        Vector2 lo = bounds.min();
        Vector2 hi = bounds.max();
        // With 60 to spare and a pivot y of 1, the whole 60 goes below and the top edge stays put.
        lo[axis] -= excess * pivot[axis];
        hi[axis] += excess * (1.0f - pivot[axis]);
        bounds = Rect::MinMax(lo, hi);
    }
    m_ContentBounds = bounds;
}

Rect ScrollRect::ContentBoundsInView() const {
    const auto corners = content->GetWorldCorners();
    const Transform& view = viewRect().transform();
    Vector2 lo(view.InverseTransformPoint(corners[0]));
    Vector2 hi = lo;
    // Taking the extremes of all corners gives an upright box even for rotated or mirrored
    // content.
    for (const Vector3& corner : corners) {
        const Vector2 p(view.InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 lo = m_ContentBounds.min() + delta;
    const Vector2 hi = m_ContentBounds.max() + delta;
    if (horizontal) {
        const float minOffset = m_ViewBounds.xMin() - lo.x;
        const float maxOffset = m_ViewBounds.xMax() - hi.x;
        // UpdateBounds makes the content at least view-sized, so beyond the tolerance only one
        // side can show a gap. A left edge 20 inside the view gives -20, a move to the left.
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = m_ViewBounds.yMin() - lo.y;
        const float maxOffset = m_ViewBounds.yMax() - hi.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::UpdatePrevData() {
    m_PrevPosition = content ? content->anchoredPosition() : Vector2(0.0f);
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

}  // namespace engine
