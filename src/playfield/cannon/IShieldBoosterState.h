#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Cannon
{

/// Whether the shield booster runs in this level. The boosters live above the play field and serve it;
/// without them the main cannon never raises its shield when play starts.
class IShieldBoosterState
{
public:
    virtual ~IShieldBoosterState() = default;
    virtual bool IsShieldBoosterActive() const = 0;
};
ORB_INTERFACE(IShieldBoosterState);

}  // namespace Game::Cannon
