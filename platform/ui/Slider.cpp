/*
 * Holds a value inside a range and shows it by moving the anchors of two optional rects. Setters
 * for the range, rounding and value go through SetValue, which stores the result of Clamped and
 * then calls UpdateVisuals. The direction and rect setters only redraw. Both rects are weak
 * references, and one that is gone is skipped.
 */
#include "platform/ui/Slider.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI
{

void Slider::SetMinValue(float value)
{
    m_min = value;
    SetValue(m_value);
}

void Slider::SetMaxValue(float value)
{
    m_max = value;
    // The stored value itself is clamped again: 0.8 under a new maximum of 0.5 becomes 0.5, and
    // raising the maximum later does not restore it.
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
    SetValue(m_value);
}

void Slider::SetDirection(SliderDirection direction)
{
    m_direction = direction;
    UpdateVisuals();
}

float Slider::Clamped(float value) const
{
    // std::clamp needs low <= high, so a reversed range is sorted first. NaN is handled apart
    // because clamp would return it unchanged.
    const float low = std::min(m_min, m_max);
    const float high = std::max(m_min, m_max);
    float result = std::isnan(value) ? m_min : std::clamp(value, low, high);
    if (m_wholeNumbers)
        result = std::round(result);
    return result;
}

void Slider::SetValue(float value)
{
    m_value = Clamped(value);
    UpdateVisuals();
}

float Slider::GetNormalizedValue() const
{
    // An empty range would divide by zero. A reversed one works: from 10 to 0, value 2 gives -8 /
    // -10 = 0.8.
    if (m_max == m_min)
        return 0.0f;
    return Mathf::Clamp01((m_value - m_min) / (m_max - m_min));
}

void Slider::SetNormalizedValue(float normalized)
{
    SetValue(m_min + (m_max - m_min) * Mathf::Clamp01(normalized));
}

void Slider::SetFillRect(RectTransform* fill)
{
    m_fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle)
{
    m_handle = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = (m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft) ? 0 : 1;
    const bool reverse = m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
    const float n = GetNormalizedValue();
    if (RectTransform* fill = m_fill.Get())
    {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        Image* image = fill->GetSceneObject().GetComponent<Image>();
        // A filled image keeps the full 0..1 anchors. Otherwise one edge moves: 0.3 right to left
        // spans 0.7..1.
        if (image != nullptr && image->GetType() == ImageType::Filled)
            image->SetFillAmount(n);
        else if (reverse)
            (axis == 0 ? anchorMin.x : anchorMin.y) = 1.0f - n;
        else
            (axis == 0 ? anchorMax.x : anchorMax.y) = n;
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_handle.Get())
    {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        const float at = reverse ? 1.0f - n : n;
        (axis == 0 ? anchorMin.x : anchorMin.y) = at;
        (axis == 0 ? anchorMax.x : anchorMax.y) = at;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

}  // namespace Platform::UI
