#pragma once

#include "src/frameworks/util/MulticastEvent.h"

namespace Game::Cannon
{

/// A cannon's callbacks (health changes, finger down and up).
template <class... Args>
using CannonEvent = Utils::MulticastEvent<Args...>;

}  // namespace Game::Cannon
