#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Items::Weapon::Controllers
{

/// What the default cannon weapon needs of the turret ability: the pause between two rows of the
/// current turret tier. The turret ability controller serves it.
class ITurretFireRate
{
public:
    virtual ~ITurretFireRate() = default;
    /// Seconds of game time between two rows of the current tier.
    virtual float CurrentDamageCooldownSeconds() const = 0;
};
ORB_INTERFACE(ITurretFireRate);

}  // namespace Game::Items::Weapon::Controllers
