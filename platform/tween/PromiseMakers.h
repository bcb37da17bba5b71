#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Routine.h"
#include "platform/tween/Promise.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

#include <functional>

namespace Platform
{

class Component;

/// Promises made from time, frames, conditions, tweens, scene operations and routines. The ones that
/// wait through a routine run it on `host` (the process-wide runner when null). A host that is
/// deactivated or destroyed stops that routine, and the promise is then rejected with "Host stopped"
/// so that its chain ends instead of hanging.
class PromiseMakers final
{
public:
    /// An interval of the tween manager; 0 or less gives a promise that is already resolved. Killing
    /// the tweens (KillAll) rejects it.
    static Promise AfterSeconds(float seconds, TimeMode time = TimeMode::Scaled);
    /// Resolved at once when `condition` already holds, else tested once a frame after the updates.
    static Promise When(std::function<bool()> condition, Component* host = nullptr);
    /// Resolved in the routine phase of the `frames`-th frame from now; 0 or less resolves at once.
    static Promise AfterFrames(int frames, Component* host = nullptr);
    /// Resolved at once inside a fixed step, else at the next one (none run while the time scale is 0).
    static Promise AtNextFixedStep(Component* host = nullptr);
    /// Resolved when the tween completes, right after its own completion callback; rejected when it
    /// is killed first. A stale or empty handle gives a promise rejected with "Tween is null".
    static Promise WhenComplete(const Tween& tween);
    static Promise WhenDone(const AsyncOperation& operation);
    /// Runs the routine on `host` now and resolves when it ends; an exception leaving it rejects the
    /// promise with its message. For a routine as a step of a chain:
    ///     promise.Then([host] { return PromiseMakers::Run(host->PlayIntro(), host); })
    static Promise Run(Routine routine, Component* host = nullptr);
};

}  // namespace Platform
