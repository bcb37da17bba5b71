/*
 * Answers what size an object asks for by reading the layout elements among its components. The
 * min, preferred and flexible queries choose a width or height getter by axis and hand it to
 * GetLayoutProperty, which scans the components and lets priority decide. Nothing is cached, so a
 * repeated query walks the components again.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

#include <algorithm>
#include <limits>

namespace Platform::UI
{

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue)
{
    const SceneObject& object = rect.GetSceneObject();
    float value = defaultValue;
    int bestPriority = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        Component& component = object.GetComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(&component);
        if (element == nullptr || !component.IsActiveAndEnabled())
            continue;
        const int priority = element->LayoutPriority();
        // Checked before the getter is called, so an outranked element is not asked for its size.
        if (priority < bestPriority)
            continue;
        const float candidate = (element->*property)();
        // Negative (and NaN) means the element has no opinion on this property.
        if (!(candidate >= 0.0f))
            continue;
        // A higher priority replaces the value even with a smaller one, while equal priorities
        // keep the largest: 50 at priority 0, then 30 and 40 at priority 1, give 40.
        if (priority > bestPriority)
        {
            value = candidate;
            bestPriority = priority;
        }
        else if (candidate > value)
        {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred =
        GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.0f);
    // Without a preferred size the min size stands in: min 80 and the default 0 give 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.0f);
}

bool LayoutUtility::IsIgnoringLayout(const RectTransform& rect)
{
    const SceneObject& object = rect.GetSceneObject();
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        Component& component = object.GetComponentAt(i);
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(&component);
        // One active ignorer is enough; a disabled one has no say.
        if (ignorer != nullptr && component.IsActiveAndEnabled() && ignorer->IgnoreLayout())
            return true;
    }
    return false;
}

}  // namespace Platform::UI
