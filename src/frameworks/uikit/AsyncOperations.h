#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/tween/Promise.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

class AsyncOperations final
{
public:
    AsyncOperations() = delete;

    /// Resolved when the operation (a scene load, a web request) completes; at once when it already has.
    static Platform::Promise GetPromise(const Platform::AsyncOperation& operation);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
