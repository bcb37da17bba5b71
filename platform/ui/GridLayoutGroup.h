#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform::UI
{

enum class GridCorner
{
    UpperLeft = 0,
    UpperRight = 1,
    LowerLeft = 2,
    LowerRight = 3,
};

enum class GridAxis
{
    Horizontal,  ///< fill a row, then the next
    Vertical,    ///< fill a column, then the next
};

enum class GridConstraint
{
    Flexible,          ///< as many columns as fit the width
    FixedColumnCount,
    FixedRowCount,
};

/// Children in cells of one size, filled from a corner along one axis. Every child gets the cell size.
class GridLayoutGroup final : public LayoutGroup
{
public:
    Vector2 GetCellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 GetSpacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing);
    GridCorner GetStartCorner() const { return m_startCorner; }
    void SetStartCorner(GridCorner corner);
    GridAxis GetStartAxis() const { return m_startAxis; }
    void SetStartAxis(GridAxis axis);
    GridConstraint GetConstraint() const { return m_constraint; }
    void SetConstraint(GridConstraint constraint);
    int GetConstraintCount() const { return m_constraintCount; }
    /// At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    /// Cells that fit along one axis of the rect, at least 1.
    int CellsThatFit(float space, int axis) const;
    void PlaceCells();

    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    GridCorner m_startCorner = GridCorner::UpperLeft;
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
};

}  // namespace Platform::UI
