#pragma once

#include "platform/render/Animator.h"

#include <string_view>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

/// Questions about layer 0 of an animator.
class Animators final
{
public:
    Animators() = delete;

    /// The current state has that name and no transition is under way.
    static bool IsPlayingAnimation(const Platform::Animator& animator, std::string_view name)
    {
        return !animator.IsInTransition(0) && animator.GetCurrentStateName(0) == name;
    }
    /// The current state has that tag and no transition is under way.
    static bool IsPlayingAnimationTag(const Platform::Animator& animator, std::string_view tag)
    {
        return !animator.IsInTransition(0) && animator.GetCurrentStateTag(0) == tag;
    }
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
