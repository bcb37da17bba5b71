#pragma once

#include "platform/render/AnimatorStateMachine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class Resources;

/// A set of named states with parameters and transitions, as content defines it; shared (immutable)
/// by every animator that uses it. Later layers are applied over earlier ones.
///
/// Content text: {"Parameters": [{"Name": "IsFiring", "Type": "Bool"}, {"Name": "Offset", "Type": "Float",
///   "Default": 0}, {"Name": "Shot", "Type": "Trigger"}],
///  "Layers": [{"Name": "Base", "DefaultState": "Idle",
///   "States": [{"Name": "Idle", "Tag": "", "Speed": 1, "CycleOffsetParameter": "Offset",
///               "Clip": {"Length": 1, "Loop": true, "Tracks": [...], "Events": [...]}}],
///   "Transitions": [{"From": "Any", "To": "Fire", "Conditions": [{"Parameter": "Shot"}]},
///                   {"From": "Fire", "To": "Idle", "HasExitTime": true, "ExitTime": 1},
///                   {"From": "Idle", "To": "Aim", "Conditions": [{"Parameter": "IsFiring", "Mode": "If"}]}]}]}
/// Condition modes: "If" (default), "IfNot", "Greater", "Less" (with "Threshold").
class AnimatorController final
{
public:
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;

    /// Throws std::invalid_argument naming the fault.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view text);
    /// The state set at `path` of the resource store, parsed once and kept there as an asset;
    /// null (logged) when the text is missing or bad.
    static std::shared_ptr<const AnimatorController> Load(Resources& resources, const std::string& path);

    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
};

}  // namespace Platform
