#pragma once

#include "src/frameworks/uikit/PromiseYieldInstruction.h"

#include "platform/core/Routine.h"
#include "platform/tween/Promise.h"

#include <functional>

namespace Platform
{
class Component;
}

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

/// Waits chained after a promise; each starts once the promise resolves, and a rejection passes through
/// untouched. A host destroyed before its wait starts rejects that step ("Host stopped").
class Promises final
{
public:
    Promises() = delete;

    /// `p` itself for 0 or less.
    static Platform::Promise Duration(const Platform::Promise& p, float duration, bool scaledTime);
    static Platform::Promise WaitUntil(const Platform::Promise& p, Platform::Component* host, std::function<bool()> condition);
    static Platform::Promise WaitFrame(const Platform::Promise& p, Platform::Component* host);
    static Platform::Promise WaitFrames(const Platform::Promise& p, Platform::Component* host, int frames);
    /// Makes the routine once `p` resolved, runs it on `host` and resolves when it ended.
    static Platform::Promise ThenRoutine(const Platform::Promise& p, std::function<Platform::Routine()> factory,
                                         Platform::Component* host);
    static ::Kitloom::Assembly::Tools::PromiseYieldInstruction WaitUntilCompletion(const Platform::Promise& p);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
