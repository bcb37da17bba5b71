#pragma once

#include "platform/core/Component.h"

#include <functional>

namespace Platform
{
class Transform;
}

namespace Kestrane::UIFramework
{

/// Animates a screen in or out. A screen may carry one transition for opening and another for closing.
class UITransition : public Platform::Component
{
public:
    using Callback = std::function<void()>;

    /// Animates `target` (the screen's transform) and calls `onTransitionCompleteCallback` exactly once
    /// when done: popup layers switch pointer input back on only from that call.
    virtual void Animate(Platform::Transform& target, Callback onTransitionCompleteCallback) = 0;
};

}  // namespace Kestrane::UIFramework
