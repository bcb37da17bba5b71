/*
 * Builds the polled wait, whose condition holds once the promise is resolved or rejected.
 */
#include "src/frameworks/uikit/PromiseYieldInstruction.h"

namespace Kitloom::Assembly::Tools
{

PromiseYieldInstruction::PromiseYieldInstruction(Platform::Promise promise)
    : m_promise(promise), m_wait([promise] { return !promise.IsPending(); })
{
}

}  // namespace Kitloom::Assembly::Tools
