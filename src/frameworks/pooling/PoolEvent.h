#pragma once

#include "src/frameworks/util/MulticastEvent.h"

namespace Kestrane::ObjectPooling
{

/// A pool's notices (created, popped, pushed, disposed).
template <class... Args>
using PoolEvent = ::Game::Utils::MulticastEvent<Args...>;

}  // namespace Kestrane::ObjectPooling
