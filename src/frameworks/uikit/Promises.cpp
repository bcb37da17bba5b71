/*
 * Chains waits onto a promise by building each one inside a Then callback, so that none starts
 * before the promise resolves. Steps with a host go through ThenOnHost, which keeps the host
 * weakly and looks it up again when the step is due.
 */
#include "src/frameworks/uikit/Promises.h"

#include "src/frameworks/uikit/PromiseTools.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/PromiseMakers.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
using ::Kitloom::Assembly::Tools::PromiseTools;

// The host of a later step, held weakly: the step runs frames after the call that chained it. A null
// host means the process-wide runner and stays null.
struct LaterHost
{
    explicit LaterHost(Platform::Component* host) : Ref(host), IsSet(host != nullptr) {}

    /// False when a host was given and has been destroyed since.
    bool Resolve(Platform::Component*& host) const
    {
        // For a host given as null, IsSet is false, so the result is true with a null pointer,
        // which selects the process-wide runner. For a host destroyed since, the same null pointer
        // comes with false.
        host = Ref.Get();
        return !IsSet || host != nullptr;
    }

    Platform::WeakRef<Platform::Component> Ref;
    bool IsSet = false;
};

template <class MakeStep>
Platform::Promise ThenOnHost(const Platform::Promise& p, Platform::Component* host, MakeStep makeStep)
{
    // LaterHost is built at the chaining call, while the host pointer is still valid; a raw
    // pointer kept in the callback could dangle by the time it runs.
    return p.Then([later = LaterHost(host), makeStep = std::move(makeStep)]() mutable {
        Platform::Component* alive = nullptr;
        if (!later.Resolve(alive))
            return Platform::Promise::Rejected("Host stopped");
        return makeStep(alive);
    });
}
}  // namespace

Platform::Promise Promises::Duration(const Platform::Promise& p, float duration, bool scaledTime)
{
    // The negated test also sends NaN this way.
    if (!(duration > 0.0f))
        return p;
    return p.Then([duration, scaledTime] { return PromiseTools::Duration(duration, scaledTime); });
}

Platform::Promise Promises::WaitUntil(const Platform::Promise& p, Platform::Component* host, std::function<bool()> condition)
{
    return ThenOnHost(p, host, [condition = std::move(condition)](Platform::Component* alive) {
        return PromiseTools::WaitUntil(alive, condition);
    });
}

Platform::Promise Promises::WaitFrame(const Platform::Promise& p, Platform::Component* host)
{
    return ThenOnHost(p, host, [](Platform::Component* alive) { return PromiseTools::WaitFrame(alive); });
}

Platform::Promise Promises::WaitFrames(const Platform::Promise& p, Platform::Component* host, int frames)
{
    return ThenOnHost(p, host, [frames](Platform::Component* alive) { return PromiseTools::WaitFrames(alive, frames); });
}

Platform::Promise Promises::ThenRoutine(const Platform::Promise& p, std::function<Platform::Routine()> factory,
                                        Platform::Component* host)
{
    return ThenOnHost(p, host, [factory = std::move(factory)](Platform::Component* alive) {
        // The factory runs after the host check, so a lost host means no routine is made. An empty
        // factory is replaced by a default Routine.
        return Platform::PromiseMakers::Run(factory ? factory() : Platform::Routine(), alive);
    });
}

::Kitloom::Assembly::Tools::PromiseYieldInstruction Promises::WaitUntilCompletion(const Platform::Promise& p)
{
    return ::Kitloom::Assembly::Tools::PromiseYieldInstruction(p);
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
