#pragma once
// Children in one row or column: spacing between them, and per axis whether the group sets their sizes and
// whether they share out free space even without flexible sizes of their own.

#include "engine/ui/layout_group.h"
#include "engine/ui/layout_utility.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetProperty(m_Spacing, spacing); }
    bool childForceExpandWidth() const { return m_ForceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ForceExpand[0], value); }
    bool childForceExpandHeight() const { return m_ForceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ForceExpand[1], value); }
    bool childControlWidth() const { return m_ControlSize[0]; }
    void SetChildControlWidth(bool value) { SetProperty(m_ControlSize[0], value); }
    bool childControlHeight() const { return m_ControlSize[1]; }
    void SetChildControlHeight(bool value) { SetProperty(m_ControlSize[1], value); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : m_IsVertical(isVertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    LayoutSizes GetChildSizes(const RectTransform& child, int axis) const;

    bool m_IsVertical;
    float m_Spacing = 0.0f;
    bool m_ForceExpand[2] = {true, true};
    bool m_ControlSize[2] = {true, true};
};

}  // namespace engine
