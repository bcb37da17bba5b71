/*
 * Turns a tween handle into a promise by passing it to WhenComplete, after refusing an empty
 * handle, meaning one equal to a default-constructed Tween.
 */
#include "src/frameworks/uikit/Tweens.h"

#include "platform/tween/PromiseMakers.h"

#include <stdexcept>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

Platform::Promise Tweens::GetPromise(const Platform::Tween& tween)
{
    if (tween == Platform::Tween())
        throw std::invalid_argument("Tween is null");
    return Platform::PromiseMakers::WhenComplete(tween);
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
