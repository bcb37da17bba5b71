#pragma once

#include "platform/tween/Promise.h"

#include <functional>

namespace Platform
{
class Component;
}

namespace Kitloom::Assembly::Tools
{

/// Promises made of waits. The waits that need a routine run it on `host` (the process-wide runner
/// when null); a host deactivated or destroyed first stops it and rejects the promise ("Host stopped").
class PromiseTools final
{
public:
    PromiseTools() = delete;

    /// `scaledTime`: game time, which stands still at time scale 0; otherwise real time. Already
    /// resolved for 0 or less.
    static Platform::Promise Duration(float duration, bool scaledTime);
    /// Resolved at once when `condition` already holds, else at the first frame check where it does.
    static Platform::Promise WaitUntil(Platform::Component* host, std::function<bool()> condition);
    static Platform::Promise WaitFrame(Platform::Component* host);
    /// Resolved in the `frames`-th frame after the call; at once for 0 or less.
    static Platform::Promise WaitFrames(Platform::Component* host, int frames);
    /// Resolved at once inside a fixed step, otherwise one frame later (also while the time scale is 0).
    static Platform::Promise WaitFixedUpdate(Platform::Component* host);
};

}  // namespace Kitloom::Assembly::Tools
