#pragma once

#include "src/frameworks/ui_frame/UITransition.h"

#include "platform/tween/Easing.h"

namespace Pelacor::UI::Navbar
{

/// Opens a screen by growing it first across (x over `duration` * `xYSplit`) and then upwards (y over
/// `duration` - `xYSplit`), or closes it by shrinking it to nothing over `duration`, on real time.
/// With `doFade` the screen's alpha group fades as well. A step that comes out below 0 s (a `duration`
/// shorter than `xYSplit`) takes no time.
class ScaleScreenTransition final : public Kestrane::UIFramework::UITransition
{
public:
    bool isOutAnimation = false;
    float duration = 0.5f;  // seconds
    bool doFade = false;
    float fadeDurationPercent = 0.5f;  // share of `duration` the fade takes
    Platform::Ease ease = Platform::Ease::Linear;
    /// Seconds of the x step, and subtracted from `duration` for the y step.
    float xYSplit = 0.25f;

    void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) override;
};

}  // namespace Pelacor::UI::Navbar
