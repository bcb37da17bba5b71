#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

enum class SliderDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
};

/// A bar that shows a value between a minimum and a maximum (progress, a level's completion). Display
/// only: it takes no pointer input. The fill rect is stretched up to the value along the direction, or,
/// when it carries a filled image, the image's fill amount is set instead; a handle rect sits at the value.
class Slider final : public Component
{
public:
    float GetMinValue() const { return m_min; }
    void SetMinValue(float value);
    float GetMaxValue() const { return m_max; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection GetDirection() const { return m_direction; }
    void SetDirection(SliderDirection direction);

    float GetValue() const { return m_value; }
    /// Clamped into the range; NaN reads as the minimum.
    void SetValue(float value);
    /// The value as a share of the range, 0..1.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* GetFillRect() const { return m_fill.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* GetHandleRect() const { return m_handle.Get(); }
    void SetHandleRect(RectTransform* handle);

private:
    float Clamped(float value) const;
    void UpdateVisuals();

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    WeakRef<RectTransform> m_fill;
    WeakRef<RectTransform> m_handle;
};

}  // namespace Platform::UI
