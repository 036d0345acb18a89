#pragma once
// Children in a grid of equal cells, filled row by row or column by column from a chosen corner; the number of
// columns or rows is fixed or follows from the group's size.

#include "engine/math/math.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { SetProperty(m_CellSize, size); }
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(m_Spacing, spacing); }
    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { SetProperty(m_StartAxis, axis); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(m_Constraint, constraint); }
    int constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int count) { SetProperty(m_ConstraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int CellsThatFit(int axis) const;
    void SetCellsAlongAxis(int axis);

    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing{0.0f, 0.0f};
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace engine
