#pragma once

#include "src/frameworks/ui_frame/UITransition.h"

#include "platform/tween/Easing.h"

namespace Pelacor::UI::Navbar
{

/// The side a screen slides in from, or out towards.
enum class Position
{
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

/// Slides a screen in from one side by its own width or height (or out towards it) over `duration`
/// seconds of real time, in whole canvas units. With `doFade` the alpha group fades too.
/// The screen's anchored position is put back when the slide ends.
class SlideScreenTransition final : public Kestrane::UIFramework::UITransition
{
public:
    Position origin = Position::Left;
    bool isOutAnimation = false;
    float duration = 0.5f;  // seconds
    bool doFade = false;
    float fadeDurationPercent = 0.5f;  // share of `duration` the fade takes
    Platform::Ease ease = Platform::Ease::Linear;

    Position Origin() const { return origin; }
    void SetOrigin(Position value) { origin = value; }

    void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) override;
};

}  // namespace Pelacor::UI::Navbar
