/*
 * Gathers the children a group lays out, keeps the sizes the group reports, and supplies the
 * alignment arithmetic for derived groups. A layout pass first fills the child list in
 * CalculateLayoutInputHorizontal; derived code then stores totals per axis and places children
 * through SetChildAlongAxis. Between passes, CheckForChanges compares a hash of size and children
 * with the last one and queues a rebuild on a difference.
 */
#include "engine/ui/layout_group.h"

#include <functional>

#include "engine/core/object.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// A disabled LayoutElement cannot exclude its child: ignoreLayout counts only while the element is
// active and enabled.
bool TakesPart(const Object& child) {
    if (!child.activeInHierarchy() || !child.GetComponent<RectTransform>()) return false;
    const auto* element = child.GetComponent<LayoutElement>();
    return !(element && element->isActiveAndEnabled() && element->ignoreLayout());
}

// Multiplying after the xor makes the result depend on order, so swapping two siblings changes the
// hash. Unsigned overflow simply wraps.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    return (hash ^ value) * 1099511628211ull;
}

}  // namespace

// The raw pointers collected here also serve the later steps of the pass, so a derived override
// must run this before it reads rectChildren().
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Object& child = t.GetChild(i).object();
        if (TakesPart(child)) m_RectChildren.push_back(child.GetComponent<RectTransform>());
    }
}

void LayoutGroup::CheckForChanges() {
    const std::uint64_t signature = Signature();
    if (signature == m_LastSignature) return;
    m_LastSignature = signature;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (object().activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Despite being const, this can add a RectTransform to the object when there is none; the Ref then
// spares later lookups.
RectTransform& LayoutGroup::rectTransform() const {
    if (RectTransform* rect = m_RectTransform.get()) return *rect;
    RectTransform& rect = RectTransform::On(object());
    m_RectTransform = &rect;
    return rect;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

// The anchor is read as a cell of a 3 by 3 grid numbered row by row: index 5 is column 2, row 1,
// giving 1.0 horizontally and 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

// With 10 of padding on each side, children needing 100 and a width of 200, 80 is free; centred,
// they start at 10 + 80 * 0.5 = 50. When the content is too large the free space is negative, and
// any alignment but 0 moves the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingOnAxis(axis);
    const float available = rectTransform().rect().size()[axis];
    const float start = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    return start + (available - required) * GetAlignmentOnAxis(axis);
}

float LayoutGroup::PaddingOnAxis(int axis) const {
    return static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
}

// On the vertical axis the position counts downwards from the parent's top edge, although the UI's
// y points up.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

void LayoutGroup::OnEnable() {
    CanvasRegistry::Current().AddLayoutGroup(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    CanvasRegistry::Current().RemoveLayoutGroup(*this);
    SetDirty();
}

// The group's size and its taking-part children: a change of either means the children need placing again.
std::uint64_t LayoutGroup::Signature() {
    // Only width and height go into the hash, so a change of the rectangle's origin alone queues
    // nothing.
    const Rect r = rectTransform().rect();
    std::uint64_t hash = ChildrenSignature();
    hash = Mix(hash, std::hash<float>{}(r.width));
    hash = Mix(hash, std::hash<float>{}(r.height));
    return hash;
}

std::uint64_t LayoutGroup::ChildrenSignature() {
    const std::uint64_t branch = object().branchVersion();
    const std::uint64_t ignoreVersion = LayoutElement::ignoreLayoutVersion();
    // Both versions must match before the stored hash is reused; otherwise the children are walked
    // again.
    if (branch == m_ChildrenSeenAt && ignoreVersion == m_ChildrenSeenIgnoreVersion) return m_ChildrenSignature;
    std::uint64_t hash = 14695981039346656037ull;
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const Object& child = t.GetChild(i).object();
        if (TakesPart(child)) hash = Mix(hash, child.handleId().index * 2654435761ull + child.handleId().generation);
    }
    m_ChildrenSignature = hash;
    m_ChildrenSeenAt = branch;
    m_ChildrenSeenIgnoreVersion = ignoreVersion;
    return hash;
}

}  // namespace engine
