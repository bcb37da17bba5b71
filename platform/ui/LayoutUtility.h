#pragma once

#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

class ILayoutElement;

/// Reads the layout sizes of an object from all its active layout elements.
class LayoutUtility final
{
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    /// Never below the min size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    using Property = float (ILayoutElement::*)() const;
    static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue);
    /// True when an active ignorer on the object asks its parent group to leave it out.
    static bool IsIgnoringLayout(const RectTransform& rect);
};

}  // namespace Platform::UI
