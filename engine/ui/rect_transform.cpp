/*
 * Turns anchors, pivot, size and anchored position into the Transform's local position, and takes
 * moves made directly on the Transform back into the anchored position. Most setters first call
 * SyncFromTransform, then change a field, then call ApplyShape, which writes the position and
 * refreshes the children if the rectangle changed. The m_Written fields remember the last agreed
 * position, parent and parent rectangle, and so reveal an outside move.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/object.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 value) {
    // Syncing must come before the anchor changes, or a pending Transform move would be measured
    // against the new anchors.
    SyncFromTransform();
    m_AnchorMin = value;
    ApplyShape();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SyncFromTransform();
    m_AnchorMax = value;
    ApplyShape();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SyncFromTransform();
    m_AnchorMin = min;
    m_AnchorMax = max;
    ApplyShape();
}

void RectTransform::SetPivot(Vector2 value) {
    SyncFromTransform();
    m_Pivot = value;
    ApplyShape();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return m_AnchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // No sync is needed because the old value is replaced whole, and the children stay as they are
    // because a move does not change rect().
    m_AnchoredPosition = value;
    ApplyPosition();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SyncFromTransform();
    m_SizeDelta = value;
    ApplyShape();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - m_SizeDelta * m_Pivot; }

// Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5, size 100 and
// position 0, going from -50 to -30 gives size 80 and position 10, so offsetMax stays 50. The call
// to offsetMin() also does the sync.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += offset * (Vector2(1.0f) - m_Pivot);
    ApplyShape();
}

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + m_SizeDelta * (Vector2(1.0f) - m_Pivot); }

// The mirror case: raising offsetMax from 50 to 70 in the same setup gives size 120 and position
// 10, and offsetMin stays -50.
void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += offset * m_Pivot;
    ApplyShape();
}

// The origin is the pivot. In a parent 800 wide, anchors 0 to 1 with a sizeDelta of -20 give a
// width of 780, and pivot 0.5 puts the left edge at -390.
Rect RectTransform::rect() const {
    const Vector2 size = ParentRect().size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncFromTransform();
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4& toWorld = transform().localToWorldMatrix();
    for (Vector3& corner : corners) corner = Vector3(toWorld * Vector4(corner, 1.0f));
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const std::array<Vector3, 4> found = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = found[i];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncFromTransform();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = ParentRect().size()[i];
    // Solves rect() for sizeDelta: a width of 300 in a parent of 800 with anchors 0 to 0.5 needs
    // 300 - 400 = -100.
    m_SizeDelta[i] = size - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
    ApplyShape();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    SyncFromTransform();
    const int axis = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool fromFar = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromFar ? 1.0f : 0.0f;
    m_AnchorMin[axis] = anchor;
    m_AnchorMax[axis] = anchor;
    m_SizeDelta[axis] = size;
    // The offset runs from the chosen edge to the pivot. For inset 10, size 40 and pivot 0.5 it is
    // 30 from the left or bottom and -30 from the right or top.
    const float pivotOffset = fromFar ? -inset - size * (1.0f - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    m_AnchoredPosition[axis] = pivotOffset;
    ApplyShape();
}

RectTransform& RectTransform::On(Object& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    // The cached rectangle holds only while the parent is the same and the Ref is alive. A failed
    // lookup leaves the owner null, so a RectTransform added to the parent later is still found.
    if (parent && parent == m_ParentRectOwner) {
        if (RectTransform* cached = m_ParentRect.get()) return cached;
    }
    RectTransform* found = parent ? parent->object().GetComponent<RectTransform>() : nullptr;
    m_ParentRect = found;
    m_ParentRectOwner = found ? parent : nullptr;
    return found;
}

// Syncs first so that an outside move is kept rather than overwritten, then forces the whole
// subtree to be placed again.
void RectTransform::Refresh() {
    SyncFromTransform();
    ApplyPosition();
    RefreshChildren(true);
}

void RectTransform::Awake() { Refresh(); }

// Without a parent rectangle the zero Rect cancels the anchors, and the anchored position equals
// the local position.
Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect();
}

// The pivot picks a point between the anchors: 0.25 to 0.75 with pivot 0.5 gives 0.5, which is 0
// in a parent running from -400 to 400.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    return parentRect.position() + parentRect.size() * anchor;
}

void RectTransform::SyncFromTransform() const {
    // Until the first write the stored fields are the source, and the Transform's position must
    // not replace them.
    if (!m_Written) return;
    const Transform& t = transform();
    const Vector2 local(t.localPosition());
    if (t.parent() == m_WrittenParent && local == m_WrittenLocal) return;
    // A move made on the Transform: against the parent it was made under (a new one after a re-parent).
    const Rect parentRect = t.parent() == m_WrittenParent ? m_WrittenParentRect : ParentRect();
    m_AnchoredPosition = local - AnchorReference(parentRect);
    m_WrittenLocal = local;
    m_WrittenParent = t.parent();
    m_WrittenParentRect = parentRect;
}

void RectTransform::ApplyPosition() {
    Transform& t = transform();
    const Rect parentRect = ParentRect();
    const Vector2 local = AnchorReference(parentRect) + m_AnchoredPosition;
    // An equal position is not written again, and z is kept because only x and y belong to the
    // layout.
    if (!m_Written || Vector2(t.localPosition()) != local) t.SetLocalPosition(Vector3(local, t.localPosition().z));
    m_Written = true;
    m_WrittenLocal = local;
    m_WrittenParent = t.parent();
    // Recorded even if nothing was written, since a later outside move is measured against this
    // parent rectangle.
    m_WrittenParentRect = parentRect;
}

void RectTransform::ApplyShape() {
    ApplyPosition();
    RefreshChildren(false);
}

void RectTransform::RefreshChildren(bool force) {
    const Rect laidOutFor = rect();
    // Children depend on this rectangle's origin and size, so an equal rect() ends the recursion
    // unless it is forced.
    if (!force && m_ChildrenLaidOut && laidOutFor == m_ChildrenLaidOutFor) return;
    m_ChildrenLaidOut = true;
    m_ChildrenLaidOutFor = laidOutFor;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        if (auto* child = t.GetChild(i).object().GetComponent<RectTransform>()) child->Refresh();
    }
}

}  // namespace engine
