#pragma once

#include "platform/tween/Promise.h"
#include "platform/tween/Tween.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

class Tweens final
{
public:
    Tweens() = delete;

    /// Resolved when the tween completes, right after its own completion callback; rejected when it is
    /// killed first or has already ended. No tween at all (an empty handle) throws "Tween is null".
    static Platform::Promise GetPromise(const Platform::Tween& tween);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
