#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform::UI
{

/// Children in one row or one column. Along the row, space beyond the preferred sizes goes to flexible
/// children (or to the alignment when none is flexible); across it, each child fills or aligns in the row.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float GetSpacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    /// On: the group sets each child's size from its layout sizes. Off: children keep their own size.
    bool GetChildControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool control);
    bool GetChildControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool control);
    /// On: every child counts as at least flexible 1, so free space is shared out.
    bool GetChildForceExpandWidth() const { return m_expandWidth; }
    void SetChildForceExpandWidth(bool expand);
    bool GetChildForceExpandHeight() const { return m_expandHeight; }
    void SetChildForceExpandHeight(bool expand);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : m_isVertical(isVertical) {}

    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    bool Controls(int axis) const { return axis == 0 ? m_controlWidth : m_controlHeight; }
    bool Expands(int axis) const { return axis == 0 ? m_expandWidth : m_expandHeight; }

    bool m_isVertical = false;
    float m_spacing = 0.0f;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
    bool m_expandWidth = true;
    bool m_expandHeight = true;
};

}  // namespace Platform::UI
