#include "src/frameworks/ui_frame/transitions/LegacyAnimationScreenTransition.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/ClipPlayer.h"

#include <algorithm>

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
    // Driven from here on real time rather than stepped by the player on game time; so the player itself
    // is left stopped, or it would move the clip a second time each frame.
    player->Stop();
    player->SetClip(clip);
    pendingCallback = std::move(onTransitionCompleteCallback);
    const float length = ClampTime(player->GetLength());
    player->SetSpeed(playReverse ? -1.0f : 1.0f);
    player->SetTime(playReverse ? length : 0.0f);
    player->Sample();
    StartRoutine(PlayClip(Platform::WeakRef<Platform::ClipPlayer>(player), length, playReverse));
}

Platform::Routine LegacyAnimationScreenTransition::PlayClip(Platform::WeakRef<Platform::ClipPlayer> player, float length,
                                                           bool reverse)
{
    float played = 0.0f;
    while (played < length)
    {
        co_await Platform::NextFrame{};
        played += Platform::Runtime::Current().GetClock().UnscaledDeltaTime();
        if (Platform::ClipPlayer* target = player.Get())
        {
            const float at = std::min(played, length);
            target->SetTime(reverse ? length - at : at);
            target->Sample();
        }
    }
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
