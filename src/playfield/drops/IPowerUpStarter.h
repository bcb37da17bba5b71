#pragma once

#include "src/core/config/PowerUpType.h"
#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Drops
{

/// Starts the power-up of a collected power-up drop; served by the power-up manager of the items, which
/// lives above the play field. Without one bound a collected power-up drop is still counted, heard and
/// pooled, but no power-up starts.
class IPowerUpStarter
{
public:
    virtual ~IPowerUpStarter() = default;
    virtual void StartPowerUp(PowerUps::PowerUpType type) = 0;
};
ORB_INTERFACE(IPowerUpStarter);

}  // namespace Game::Drops
