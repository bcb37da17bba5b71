/*
 * Arranges children in equal cells, filled row by row or column by column from a chosen corner.
 * The two input passes report sizes derived from the child count and the constraint; in a flexible
 * grid the vertical one reads the rect's current width, so the width has to be settled first. The
 * horizontal layout pass sets anchors and sizes, and the vertical one then places the cells on
 * both axes. Setters mark the layout dirty only when a value changes.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::UI
{
namespace
{
// Rounds up without computing count + per - 1, which would overflow when CellsThatFit returns the
// largest int. CeilDiv(7, 3) is 3.
int CeilDiv(int count, int per) { return per > 0 ? count / per + (count % per > 0 ? 1 : 0) : count; }
}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size)
{
    if (m_cellSize == size)
        return;
    m_cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(GridCorner corner)
{
    if (m_startCorner == corner)
        return;
    m_startCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(GridAxis axis)
{
    if (m_startAxis == axis)
        return;
    m_startAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint)
{
    if (m_constraint == constraint)
        return;
    m_constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    // Clamping before the comparison makes 0 and -5 both mean 1, and keeps the count usable as a
    // divisor.
    count = std::max(count, 1);
    if (m_constraintCount == count)
        return;
    m_constraintCount = count;
    SetDirty();
}

int GridLayoutGroup::CellsThatFit(float space, int axis) const
{
    const float cell = axis == 0 ? m_cellSize.x : m_cellSize.y;
    const float spacing = axis == 0 ? m_spacing.x : m_spacing.y;
    // Cells that do not advance give no usable divisor, so the axis counts as unlimited.
    if (cell + spacing <= 0.0f)
        return std::numeric_limits<int>::max();
    const float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
    // The small bias keeps an exact fit from losing a cell to rounding.
    const float fit = std::floor((space - padding + spacing + 0.001f) / (cell + spacing));
    return std::max(1, Mathf::TruncToInt32(fit));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(m_rectChildren.size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_constraint == GridConstraint::FixedColumnCount)
    {
        minColumns = preferredColumns = m_constraintCount;
    }
    else if (m_constraint == GridConstraint::FixedRowCount)
    {
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    }
    else
    {
        // Aims for a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // 1.
        preferredColumns = Mathf::TruncToInt32(std::ceil(std::sqrt(static_cast<double>(count))));
    }
    const float padding = static_cast<float>(GetPadding().Horizontal());
    const float step = m_cellSize.x + m_spacing.x;
    // The step counts a gap after the last column too, so one spacing is taken off.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - m_spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(m_rectChildren.size());
    int minRows = 1;
    if (m_constraint == GridConstraint::FixedColumnCount)
        minRows = CeilDiv(count, m_constraintCount);
    else if (m_constraint == GridConstraint::FixedRowCount)
        minRows = m_constraintCount;
    else
        minRows = CeilDiv(count, CellsThatFit(Rect().GetRect().Width, 0));
    const float space = static_cast<float>(GetPadding().Vertical()) +
                        (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    // Positions need both axes, so they are set in the vertical pass; sizes and anchors are set here,
    // which changes no child's horizontal layout input.
    for (RectTransform* child : m_rectChildren)
    {
        child->SetAnchors(Vector2::Up(), Vector2::Up());
        child->SetSizeDelta(m_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() { PlaceCells(); }

void GridLayoutGroup::PlaceCells()
{
    const int count = static_cast<int>(m_rectChildren.size());
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, which
    // std::clamp needs.
    if (count == 0)
        return;
    const UiRect own = Rect().GetRect();
    int columns = 1;
    int rows = 1;
    if (m_constraint == GridConstraint::FixedColumnCount)
    {
        columns = m_constraintCount;
        rows = count > columns ? CeilDiv(count, columns) : 1;
    }
    else if (m_constraint == GridConstraint::FixedRowCount)
    {
        rows = m_constraintCount;
        columns = count > rows ? CeilDiv(count, rows) : 1;
    }
    else
    {
        columns = CellsThatFit(own.Width, 0);
        rows = CellsThatFit(own.Height, 1);
    }

    // Relies on the GridCorner values: the remainder picks right, the quotient picks lower, so
    // LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(m_startCorner) % 2;
    const int cornerY = static_cast<int>(m_startCorner) / 2;
    int cellsPerMainAxis = 0;
    int usedColumns = 0;
    int usedRows = 0;
    if (m_startAxis == GridAxis::Horizontal)
    {
        cellsPerMainAxis = columns;
        // Unfilled columns do not count for alignment: 2 children in a 4-column grid use 2.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, cellsPerMainAxis));
    }
    else
    {
        cellsPerMainAxis = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, cellsPerMainAxis));
    }

    // Size of the used block without padding: 3 columns of 100 with spacing 10 need 320.
    const Vector2 required{static_cast<float>(usedColumns) * m_cellSize.x + static_cast<float>(usedColumns - 1) * m_spacing.x,
                           static_cast<float>(usedRows) * m_cellSize.y + static_cast<float>(usedRows - 1) * m_spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i)
    {
        // With 3 cells per row, child 5 lands in column 2 of row 1, all counted from 0.
        int x = m_startAxis == GridAxis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = m_startAxis == GridAxis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Mirrors within the used columns: from a right-hand corner, column 0 of 3 becomes 2.
        if (cornerX == 1)
            x = usedColumns - 1 - x;
        if (cornerY == 1)
            y = usedRows - 1 - y;
        RectTransform& child = *m_rectChildren[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y);
    }
}

}  // namespace Platform::UI
