/*
 * Asks LayoutUtility for the content's minimum or preferred size and writes it into the object's
 * own rectangle, one axis at a time; changing a mode just marks the layout for a rebuild.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    // Setting the same mode again costs no rebuild.
    if (m_Fit[axis] == mode) return;
    m_Fit[axis] = mode;
    SetDirty();
}

void ContentSizeFitter::HandleAxis(int axis) {
    if (m_Fit[axis] == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::On(object());
    const float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                       : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    // An inactive object is skipped; OnEnable marks it when it comes back.
    if (object().activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::On(object()));
}

}  // namespace engine
