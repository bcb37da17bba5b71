#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace UI::Components
{

/// A bar whose progress is the fill amount of a filled image, optionally recoloured from empty through a
/// middle colour to full and rescaling a pivot rect with it. The weapon bars set `Progress` directly;
/// screens animate it with SetAnimatedProgress.
class ProgressBarComponent final : public Platform::Component
{
public:
    struct ColorLerpSettings
    {
        bool Enabled = false;
        Platform::Color EmptyColor;
        Platform::Color FullColor;
        Platform::Color SemiColor;
        float SemiValue = 0.5f;  // progress at which the bar shows SemiColor
    };

    struct ScaleLerpSettings
    {
        bool Enabled = false;
        Platform::WeakRef<Platform::UI::RectTransform> Pivot;  // the rect whose local scale is driven
        Platform::Vector3 EmptyScale{1.0f, 1.0f, 1.0f};
        Platform::Vector3 FullScale{1.0f, 1.0f, 1.0f};
    };

    // Set on the template.
    Platform::WeakRef<Platform::UI::Image> fillImage;
    ColorLerpSettings colorLerp;
    ScaleLerpSettings scaleLerp;

    /// The fill amount; 0 without a fill image.
    float Progress() const;
    /// Sets the fill amount (clamped to 0..1 by the image), then recolours and rescales.
    void SetProgress(float progress);
    /// Tweens Progress from where it is to `progress` over `duration` seconds of game time (in-quad),
    /// replacing a running animation.
    void SetAnimatedProgress(float progress, float duration);
    void StopAnimatedProgress();
    bool IsAnimating() const { return animatedProgressTween.IsActive(); }

    const ColorLerpSettings& ColorLerp() const { return colorLerp; }
    const ScaleLerpSettings& ScaleLerp() const { return scaleLerp; }
    Platform::UI::Image* FillImage() const { return fillImage.Get(); }
    /// This bar's own rect, taken when the object wakes.
    Platform::UI::RectTransform* Rect() const { return m_rect.Get(); }

    /// The colour the bar shows at a progress, as the settings give it.
    static Platform::Color LerpColor(const ColorLerpSettings& settings, float progress);

    void Awake() override;
    void OnDestroy() override;

private:
    void Recolor(float progress);
    void Rescale(float progress);

    Platform::WeakRef<Platform::UI::RectTransform> m_rect;
    Platform::Tween animatedProgressTween;
};

}  // namespace UI::Components
