/*
 * Stores layout values set by hand and, when one changes, asks for a rebuild if the object is
 * active in the hierarchy.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (m_IgnoreLayout == ignore) return;
    m_IgnoreLayout = ignore;
    // Counted even while the object is inactive, when SetDirty asks for nothing.
    ++s_IgnoreLayoutVersion;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (m_Priority == priority) return;
    m_Priority = priority;
    SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() {
    if (object().activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::On(object()));
}

}  // namespace engine
