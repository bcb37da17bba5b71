#pragma once

#include "src/frameworks/ui_frame/UITransition.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <string>

namespace Platform
{
class Animator;
}

namespace Pelacor::UI
{

/// The animator states the transition plays, by name.
enum class TransitionWithAnimatorStateNames
{
    Show = 0,
    Hide = 1,
};

/// Plays the "Show" or "Hide" state of the screen's animator on real time and finishes when the state
/// has played through once (or another state took over).
class TransitionWithAnimator final : public Kestrane::UIFramework::UITransition
{
public:
    TransitionWithAnimatorStateNames StateName = TransitionWithAnimatorStateNames::Show;

    void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) override;

    static const char* NameOf(TransitionWithAnimatorStateNames state);

private:
    Platform::Routine WaitForState(Platform::WeakRef<Platform::Animator> animator, std::string state);

    Callback m_callback;
    Platform::RoutineHandle m_wait;
};

}  // namespace Pelacor::UI
