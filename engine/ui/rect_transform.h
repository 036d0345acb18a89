#pragma once
// The rectangle of a UI element: anchors on its parent's rectangle, a pivot, an anchored position and a size
// offset. It drives its object's local position (x and y; z is left alone), so nested rectangles compose through
// the ordinary transform tree. A local position written straight to the Transform is read back as a new anchored
// position, so code that moves the Transform and code that moves the rectangle agree.

#include <array>

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_Pivot; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Lower-left corner relative to the lower-left anchor; upper-right corner relative to the upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // In this element's local space: the pivot is the origin.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors this element to one edge of its parent, `inset` from it, `size` long along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle of `object`, added when it has none yet: every UI element has one.
    static RectTransform& On(Object& object);

    // The parent's rectangle, or nothing at a root.
    RectTransform* parentRect() const;
    // Lays this element out against its parent again, and everything below it.
    void Refresh();

protected:
    void Awake() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    void SyncFromTransform() const;
    void ApplyPosition();
    void ApplyShape();
    // Children depend only on this rectangle; they are laid out again only when it changed, unless forced.
    void RefreshChildren(bool force);

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_Pivot{0.5f};
    Vector2 m_SizeDelta{100.0f};
    mutable Vector2 m_AnchoredPosition{0.0f};
    // What was last written to the Transform, and against which parent, to notice writes made there directly.
    mutable bool m_Written = false;
    mutable Vector2 m_WrittenLocal{0.0f};
    mutable const Transform* m_WrittenParent = nullptr;
    mutable Rect m_WrittenParentRect;
    // The parent's rectangle as last found, with the parent it was found on (rect() asks for it all the time).
    bool m_ChildrenLaidOut = false;
    Rect m_ChildrenLaidOutFor;
    mutable Ref<RectTransform> m_ParentRect;
    mutable const Transform* m_ParentRectOwner = nullptr;
};

}  // namespace engine
