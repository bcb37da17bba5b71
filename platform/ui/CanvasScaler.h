#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Platform::UI
{

enum class CanvasScaleMode
{
    ConstantPixelSize,    ///< `ScaleFactor` as set
    ScaleWithScreenSize,  ///< from the screen against the reference resolution
};

enum class ScreenMatchMode
{
    MatchWidthOrHeight,  ///< blend of the width and height ratios by `MatchWidthOrHeight` (0 width, 1 height)
    Expand,              ///< the smaller ratio: the whole reference area stays visible
    Shrink,              ///< the larger ratio: the reference area covers the screen
};

/// Decides how many screen pixels one canvas unit takes, for the root canvas on the same object.
class CanvasScaler final : public Component
{
public:
    CanvasScaleMode GetScaleMode() const { return m_scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { m_scaleMode = mode; }
    ScreenMatchMode GetScreenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_matchMode = mode; }
    Vector2 GetReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { m_referenceResolution = resolution; }
    float GetReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { m_referencePixelsPerUnit = pixelsPerUnit; }
    float GetMatchWidthOrHeight() const { return m_match; }
    /// Clamped to 0..1; NaN reads as 0.
    void SetMatchWidthOrHeight(float match) { m_match = Mathf::Clamp01(match); }
    float GetScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }

    /// The factor for a screen of this size; never zero, negative or NaN, so canvas sizes stay finite.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    CanvasScaleMode m_scaleMode = CanvasScaleMode::ConstantPixelSize;
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 m_referenceResolution{1080.0f, 1920.0f};
    float m_referencePixelsPerUnit = 100.0f;
    float m_match = 0.0f;
    float m_scaleFactor = 1.0f;
};

}  // namespace Platform::UI
