/*
 * Hands a platform operation to PromiseMakers::WhenDone, so that its completion can be chained
 * like other promises.
 */
#include "src/frameworks/uikit/AsyncOperations.h"

#include "platform/tween/PromiseMakers.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

Platform::Promise AsyncOperations::GetPromise(const Platform::AsyncOperation& operation)
{
    return Platform::PromiseMakers::WhenDone(operation);
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
