/*
 * Measures and places children in a row or a column, with one routine for measuring and one for
 * placing, each able to handle either axis. Along the stacking axis sizes add up; across it the
 * largest child decides. Placing along the stacking axis reads the totals that measuring stored,
 * so measuring has to come first. Both take child sizes from GetChildSizes, which keeps totals and
 * placement in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/LayoutUtility.h"

#include <algorithm>

namespace Platform::UI
{

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control)
{
    if (m_controlWidth == control)
        return;
    m_controlWidth = control;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control)
{
    if (m_controlHeight == control)
        return;
    m_controlHeight = control;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand)
{
    if (m_expandWidth == expand)
        return;
    m_expandWidth = expand;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand)
{
    if (m_expandHeight == expand)
        return;
    m_expandHeight = expand;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const
{
    // A child whose size is not controlled reports its size delta as both minimum and preferred,
    // so its cell does not shrink.
    if (!Controls(axis))
    {
        const Vector2 sizeDelta = child.GetSizeDelta();
        min = axis == 0 ? sizeDelta.x : sizeDelta.y;
        preferred = min;
        flexible = 0.0f;
    }
    else
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This holds for an uncontrolled child too: its cell can then grow while the child keeps its
    // size.
    if (Expands(axis))
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis)
{
    const RectOffset& padding = GetPadding();
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis is perpendicular to the stacking: height in a row, width in a column.
    const bool acrossRow = m_isVertical != (axis == 1);
    for (const RectTransform* child : m_rectChildren)
    {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (acrossRow)
        {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after the last child as well: sizes 50 and 70 with spacing 10 come
    // to 140, then 130.
    if (!acrossRow && !m_rectChildren.empty())
    {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps the preferred total from falling below the minimum when children report a smaller
    // preferred size.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis)
{
    const UiRect own = Rect().GetRect();
    const float size = axis == 0 ? own.Width : own.Height;
    const RectOffset& padding = GetPadding();
    const float alignment = GetAlignmentOnAxis(axis);
    const bool acrossRow = m_isVertical != (axis == 1);

    if (acrossRow)
    {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : m_rectChildren)
        {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // The minimum holds even if the child then overflows. With 200 inside the padding,
            // minimum 50 and preferred 120, a child without flexible weight gets 120 and one with
            // weight gets 200.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (Controls(axis))
            {
                SetChildAlongAxis(*child, axis, start, required);
            }
            else
            {
                const Vector2 sizeDelta = child->GetSizeDelta();
                // A child of 60 in a cell of 100 moves by 20 at alignment 0.5.
                const float offsetInCell = (required - (axis == 0 ? sizeDelta.x : sizeDelta.y)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? padding.Left : padding.Top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f)
    {
        // With no flexible weight the children shift together by the alignment; with a positive
        // total the surplus is shared by weight, so 60 spare over a weight of 3 adds 20 per unit.
        if (TotalFlexible(axis) == 0.0f)
            position = GetStartOffset(axis, TotalPreferred(axis) - static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else if (TotalFlexible(axis) > 0.0f)
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    // Between the min and the preferred sizes, every child shrinks by the same share.
    float minToPreferred = 0.0f;
    // Equal totals leave nothing to divide by, so the factor stays 0. With minimum 100, preferred
    // 300 and size 200 it is 0.5, and a child ranging from 20 to 60 gets 40.
    if (TotalMin(axis) != TotalPreferred(axis))
        minToPreferred = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));

    for (RectTransform* child : m_rectChildren)
    {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minToPreferred);
        childSize += flexible * flexibleMultiplier;
        if (Controls(axis))
        {
            SetChildAlongAxis(*child, axis, position, childSize);
        }
        else
        {
            const Vector2 sizeDelta = child->GetSizeDelta();
            const float offsetInCell = (childSize - (axis == 0 ? sizeDelta.x : sizeDelta.y)) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the cell, not the child's own size, so an uncontrolled child does not pull
        // its neighbours closer.
        position += childSize + m_spacing;
    }
}

}  // namespace Platform::UI
