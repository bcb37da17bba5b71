/*
 * Maps waits on time, frames and conditions to the platform's promise makers, passing the host on
 * as given.
 */
#include "src/frameworks/uikit/PromiseTools.h"

#include "platform/core/Runtime.h"
#include "platform/tween/PromiseMakers.h"

namespace Kitloom::Assembly::Tools
{

Platform::Promise PromiseTools::Duration(float duration, bool scaledTime)
{
    return Platform::PromiseMakers::AfterSeconds(duration, scaledTime ? Platform::TimeMode::Scaled : Platform::TimeMode::Real);
}

Platform::Promise PromiseTools::WaitUntil(Platform::Component* host, std::function<bool()> condition)
{
    return Platform::PromiseMakers::When(std::move(condition), host);
}

Platform::Promise PromiseTools::WaitFrame(Platform::Component* host) { return WaitFrames(host, 1); }

Platform::Promise PromiseTools::WaitFrames(Platform::Component* host, int frames)
{
    return Platform::PromiseMakers::AfterFrames(frames, host);
}

Platform::Promise PromiseTools::WaitFixedUpdate(Platform::Component* host)
{
    // Inside a fixed step the wait is already met; elsewhere one frame stands in for it, since no
    // fixed step need come at time scale 0.
    if (Platform::Runtime::Current().IsInFixedStep())
        return Platform::Promise::Resolved();
    return WaitFrames(host, 1);
}

}  // namespace Kitloom::Assembly::Tools
