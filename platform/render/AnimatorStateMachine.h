#pragma once

#include "platform/render/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{

enum class AnimatorParameterType
{
    Bool,
    Float,
    Trigger,  ///< set until a transition consumes it or it is reset
};

struct AnimatorParameter
{
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    float Default = 0.0f;  ///< bools and triggers: 1 set, 0 clear
};

enum class AnimatorConditionMode
{
    If,       ///< a bool is true, or a trigger is set
    IfNot,    ///< a bool is false
    Greater,  ///< a float is above Threshold
    Less,     ///< a float is below Threshold
};

struct AnimatorCondition
{
    int Parameter = -1;  ///< index into the controller's parameters
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;
};

/// Switches at once (there is no blending) when every condition holds and, with an exit time,
/// once the current state's normalised time has reached it.
struct AnimatorTransition
{
    static constexpr int AnyState = -1;
    int From = AnyState;  ///< state index in the layer, or AnyState
    int To = 0;
    bool HasExitTime = false;
    float ExitTime = 1.0f;  ///< normalised time
    bool CanTransitionToSelf = false;  ///< for AnyState transitions
    std::vector<AnimatorCondition> Conditions;
};

struct AnimatorState
{
    std::string Name;
    std::string Tag;
    std::shared_ptr<const AnimationClip> Clip;  ///< never null in a parsed controller
    float Speed = 1.0f;
    /// Normalised time added when sampling, so copies of one animation can run out of phase;
    /// taken from a float parameter when CycleOffsetParameter is set.
    float CycleOffset = 0.0f;
    int CycleOffsetParameter = -1;
};

struct AnimatorLayer
{
    std::string Name;
    std::vector<AnimatorState> States;
    int DefaultState = 0;
    std::vector<AnimatorTransition> Transitions;
};

}  // namespace Platform
