#pragma once

#include "src/frameworks/ui_frame/UITransition.h"

#include "platform/core/Routine.h"

#include <memory>

namespace Platform
{
class AnimationClip;
}

namespace Pelacor::UI::Navbar
{

/// Plays one clip on the screen's clip player, forwards or reversed, and finishes after the clip's
/// length in game time.
class LegacyAnimationScreenTransition final : public Kestrane::UIFramework::UITransition
{
public:
    std::shared_ptr<const Platform::AnimationClip> clip;
    bool playReverse = false;

    /// A run still under way finishes at once first (its callback runs).
    void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) override;

private:
    Platform::Routine WaitForClip(float seconds);
    void FinishRun();

    Callback pendingCallback;
};

}  // namespace Pelacor::UI::Navbar
