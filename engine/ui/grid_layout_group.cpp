/*
 * Places children in a grid of equal cells. The input methods turn the child count into columns
 * and rows and report the size these need; the set methods then size the children and place them.
 * The horizontal pass must come first, because without a fixed count the number of rows depends on
 * the width the group has by then.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows. A divisor of zero or less returns `a`,
// as if each line held one cell.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    // Aims at a square block: 10 children give ceil(3.16) = 4 columns. An empty group still counts
    // one.
    int preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(1, CeilDiv(n, m_ConstraintCount));
    }
    const float pad = PaddingOnAxis(0);
    // Each column brings a spacing, so the one after the last is taken off: 3 columns of 100 with
    // spacing 10 and padding 20 make 20 + 330 - 10 = 340.
    auto width = [&](int columns) { return pad + (m_CellSize.x + m_Spacing.x) * columns - m_Spacing.x; };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, m_ConstraintCount);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
    } else {
        rows = CeilDiv(n, CellsThatFit(0));
    }
    const float height = PaddingOnAxis(1) + (m_CellSize.y + m_Spacing.y) * rows - m_Spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = m_CellSize[axis] + m_Spacing[axis];
    // Cells that do not advance would fit without end, or divide by zero, so the child count is
    // the limit.
    if (step <= 0.0f) return std::max(1, static_cast<int>(rectChildren().size()));
    const float size = rectTransform().rect().size()[axis];
    // The added spacing makes up for the last cell having none after it, and 0.001 absorbs float
    // rounding: a width of 340 with padding 20, cells of 100 and spacing 10 gives 330.001 / 110,
    // so 3 cells.
    return std::max(1, static_cast<int>(std::floor((size - PaddingOnAxis(axis) + m_Spacing[axis] + 0.001f) / step)));
}

// Sizes are set in the horizontal pass; positions need both sizes of the group, so they wait for the vertical.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(m_CellSize);
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1.
    if (n == 0) return;
    int columns = CellsThatFit(0);
    int rows = CellsThatFit(1);
    if (m_Constraint == Constraint::FixedColumnCount) {
        columns = m_ConstraintCount;
        rows = CeilDiv(n, columns);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
        columns = CeilDiv(n, rows);
    }
    const bool horizontalFirst = m_StartAxis == Axis::Horizontal;
    const int perMainAxis = horizontalFirst ? columns : rows;
    // Counts only the lines in use, so the start offset aligns the filled block, not the room
    // available: 2 children where 5 columns fit make a block 2 columns wide.
    const int actualColumns = horizontalFirst ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, perMainAxis));
    const int actualRows = horizontalFirst ? std::clamp(rows, 1, CeilDiv(n, perMainAxis)) : std::clamp(rows, 1, n);
    const Vector2 required(actualColumns * m_CellSize.x + (actualColumns - 1) * m_Spacing.x,
                           actualRows * m_CellSize.y + (actualRows - 1) * m_Spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    const int corner = static_cast<int>(m_StartCorner);
    for (int i = 0; i < n; ++i) {
        int x = horizontalFirst ? i % perMainAxis : i / perMainAxis;
        int y = horizontalFirst ? i / perMainAxis : i % perMainAxis;
        // The corner's number is read as two bits: odd values mirror x, and values 2 and 3 mirror
        // y, so the enum's order matters. In 3 columns, child 3 has x = 0 and moves to 2.
        if (corner % 2 == 1) x = actualColumns - 1 - x;
        if (corner / 2 == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (m_CellSize.x + m_Spacing.x) * x, m_CellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (m_CellSize.y + m_Spacing.y) * y, m_CellSize.y);
    }
}

}  // namespace engine
