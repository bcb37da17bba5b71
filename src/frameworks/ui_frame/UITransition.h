#pragma once

#include "platform/core/Component.h"

#include <algorithm>
#include <functional>

namespace Platform
{
class Transform;
}

namespace Kestrane::UIFramework
{

/// Animates a screen in or out. A screen may carry one transition for opening and another for closing.
///
/// Transitions run on real time: a popup opened while play is stopped (time scale 0) must still finish
/// opening and closing, since its layer gives pointer input back only at the end.
class UITransition : public Platform::Component
{
public:
    using Callback = std::function<void()>;

    /// Animates `target` (the screen's transform) and calls `onTransitionCompleteCallback` exactly once
    /// when done: popup layers switch pointer input back on only from that call.
    virtual void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) = 0;

protected:
    /// A time set below 0 on a template (or NaN) counts as 0: the transition then ends at once.
    static float ClampTime(float seconds) { return std::max(0.0f, seconds); }
};

}  // namespace Kestrane::UIFramework
