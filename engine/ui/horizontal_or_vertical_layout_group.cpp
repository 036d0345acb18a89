/*
 * Measures the children of a one-way group, then places them, one axis at a time. The measuring
 * pass folds child sizes into totals and hands them to the base; the placing pass reads those
 * totals back to share out the real size, so an axis must be measured before it is placed. Both
 * passes take sizes from GetChildSizes, which keeps them in agreement.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

// Along the group's own axis the children's sizes add up; across it the largest counts.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = PaddingOnAxis(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True across the group's direction: axis 0 for a vertical group, axis 1 for a horizontal one.
    const bool alongOtherAxis = m_IsVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        const LayoutSizes s = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + m_Spacing;
            totalPreferred += s.preferred + m_Spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added one spacing per child, one more than there are gaps: padding 10, spacing 5
    // and children of 30 and 50 give 100, then 95.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = m_ControlSize[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = m_IsVertical != (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - PaddingOnAxis(axis);
        for (RectTransform* child : rectChildren()) {
            const LayoutSizes s = GetChildSizes(*child, axis);
            // The child takes the inner size but stops at its preferred size unless flexible:
            // inner 80, minimum 20, preferred 50 gives 50. The max keeps the upper bound from
            // falling below the lower, which std::clamp forbids.
            const float required = std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and alignment splits the rest: a child of 40 in a
                // slot of 100 at 0.5 moves in by 30.
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f) {
            position = GetStartOffset(axis, totalPreferred - PaddingOnAxis(axis));
        } else {
            // A surplus of 60 over flexible sizes 1 and 2 gives 20 per unit, so 20 and 40 extra.
            flexMultiplier = surplus / totalFlexible;
        }
    }
    // Children sit at one shared fraction between minimum and preferred: totals 100 and 200 in a
    // size of 150 give 0.5. The test avoids dividing by zero when the totals are equal.
    const float minMaxLerp = totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* child : rectChildren()) {
        const LayoutSizes s = GetChildSizes(*child, axis);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        }
        position += childSize + m_Spacing;
    }
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes s;
    if (m_ControlSize[axis]) {
        s = LayoutUtility::GetSizes(child, axis);
    } else {
        s.min = child.sizeDelta()[axis];
        s.preferred = s.min;
        s.flexible = 0.0f;
    }
    // Raises the share to at least 1; a larger flexible size stays as it is.
    if (m_ForceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

}  // namespace engine
