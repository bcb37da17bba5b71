#include "src/frameworks/ui_frame/transitions/TransitionWithAnimator.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"

namespace Pelacor::UI
{

const char* TransitionWithAnimator::NameOf(TransitionWithAnimatorStateNames state)
{
    return state == TransitionWithAnimatorStateNames::Hide ? "Hide" : "Show";
}

void TransitionWithAnimator::Animate(Platform::Transform& target, Callback onTransitionCompleteCallback)
{
    Platform::Animator* animator = target.GetSceneObject().GetComponent<Platform::Animator>();
    if (animator == nullptr)
    {
        // Finish at once: a popup layer gives pointer input back only from this callback.
        Platform::Log::Error("[TransitionWithAnimator] no animator on " + target.GetSceneObject().GetName());
        if (onTransitionCompleteCallback)
            onTransitionCompleteCallback();
        return;
    }
    m_callback = std::move(onTransitionCompleteCallback);
    const std::string state = NameOf(StateName);
    // Real time: screens animate while the game is paused.
    animator->SetUpdateMode(Platform::AnimatorUpdateMode::Unscaled);
    animator->Play(state, -1, 0.0f);
    animator->Evaluate(0.0f);
    StopRoutine(m_wait);
    m_wait = StartRoutine(WaitForState(animator, state));
}

Platform::Routine TransitionWithAnimator::WaitForState(Platform::WeakRef<Platform::Animator> animator, std::string state)
{
    while (true)
    {
        const Platform::Animator* current = animator.Get();
        if (current == nullptr || current->GetCurrentStateName(0) != state || current->GetNormalizedTime(0) > 1.0f)
            break;
        co_await Platform::NextFrame{};
    }
    // Moved out first: the callback may start this transition again, which stores a new one.
    Callback callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback)
        callback();
}

}  // namespace Pelacor::UI
