/*
 * Polls through a captured copy of the promise until it is no longer pending.
 */
#include "platform/tween/WaitForPromise.h"

namespace Platform
{

WaitForPromise::WaitForPromise(Promise promise)
    : m_promise(promise), m_wait([promise] { return !promise.IsPending(); })
{
}

}  // namespace Platform
