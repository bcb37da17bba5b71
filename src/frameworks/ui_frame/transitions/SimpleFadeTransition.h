#pragma once

#include "src/frameworks/ui_frame/UITransition.h"

#include "platform/core/WeakRef.h"

namespace Platform::UI
{
class AlphaGroup;
}

namespace Pelacor::UI
{

/// Fades the screen's alpha group in (or out) over `fadeDuration` seconds of real time. It ends with the
/// alpha at 1 either way: a faded-out screen is hidden by its close right after.
class SimpleFadeTransition final : public Kestrane::UIFramework::UITransition
{
public:
    float fadeDuration = 0.5f;
    bool fadeOut = false;

    /// A fade still running ends at once first: its group takes its end alpha and its callback runs.
    void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) override;
    void Update() override;

    bool IsAnimating() const { return animating; }

private:
    Platform::WeakRef<Platform::UI::AlphaGroup> canvasGroup;
    float timer = 0.0f;
    Callback currentCallback;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;
    bool animating = false;
};

}  // namespace Pelacor::UI
