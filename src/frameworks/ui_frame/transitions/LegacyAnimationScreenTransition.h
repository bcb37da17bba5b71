#pragma once

#include "src/frameworks/ui_frame/UITransition.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <memory>

namespace Platform
{
class AnimationClip;
class ClipPlayer;
}

namespace Pelacor::UI::Navbar
{

/// Plays one clip on the screen's clip player, forwards or reversed, on real time, and finishes after
/// the clip's length.
class LegacyAnimationScreenTransition final : public Kestrane::UIFramework::UITransition
{
public:
    std::shared_ptr<const Platform::AnimationClip> clip;
    bool playReverse = false;

    /// A run still under way finishes at once first (its callback runs).
    void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) override;

private:
    Platform::Routine PlayClip(Platform::WeakRef<Platform::ClipPlayer> player, float length, bool reverse);
    void FinishRun();

    Callback pendingCallback;
};

}  // namespace Pelacor::UI::Navbar
