#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Items
{

/// The win-streak missiles in flight, as a lost run clears them; without the missile service there are
/// none to clear.
class IMissileProjectiles
{
public:
    virtual ~IMissileProjectiles() = default;
    /// Destroys every missile in flight and stops their timed work.
    virtual void SetToInitialState() = 0;
};
ORB_INTERFACE(IMissileProjectiles);

}  // namespace Game::Items
