#include "src/frameworks/ui_frame/transitions/LegacyAnimationScreenTransition.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/ClipPlayer.h"

namespace Pelacor::UI::Navbar
{

void LegacyAnimationScreenTransition::Animate(Platform::Transform& target, Callback onTransitionCompleteCallback)
{
    StopAllRoutines();
    FinishRun();
    Platform::ClipPlayer* player = target.GetSceneObject().GetComponent<Platform::ClipPlayer>();
    if (player == nullptr)
    {
        Platform::Log::Error("[LegacyAnimationScreenTransition] No Animation component in " + target.GetSceneObject().GetName());
        if (onTransitionCompleteCallback)
            onTransitionCompleteCallback();
        return;
    }
    player->SetClip(clip);
    pendingCallback = std::move(onTransitionCompleteCallback);
    const float length = player->GetLength();
    player->SetTime(playReverse ? length : 0.0f);
    player->SetSpeed(playReverse ? -1.0f : 1.0f);
    player->Play();
    StartRoutine(WaitForClip(length));
}

Platform::Routine LegacyAnimationScreenTransition::WaitForClip(float seconds)
{
    co_await Platform::WaitSeconds(seconds);
    FinishRun();
}

void LegacyAnimationScreenTransition::FinishRun()
{
    // Moved out first: the callback may start another run on this component.
    Callback callback = std::move(pendingCallback);
    pendingCallback = nullptr;
    if (callback)
        callback();
}

}  // namespace Pelacor::UI::Navbar
