#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <memory>

namespace Game::Items::Weapon::Controllers
{
class IMainWeaponController;
class IAlternativeWeaponController;
}  // namespace Game::Items::Weapon::Controllers

namespace Game::Cannon
{

/// What the cannons need of the weapons manager, which lives in the weapons layer above the play field.
class ICannonWeaponSource
{
public:
    virtual ~ICannonWeaponSource() = default;
    /// The main weapon built for the equipped weapon item; owned by the weapons manager.
    virtual Items::Weapon::Controllers::IMainWeaponController* WeaponController() const = 0;
    /// A new default cannon weapon for a satellite cannon or the turret; the caller owns it.
    virtual std::unique_ptr<Items::Weapon::Controllers::IMainWeaponController> CreateExtraController() = 0;
    /// The main cannon's alternative weapon (the win-streak missiles); the caller owns it. Null while the
    /// game has no missile weapon.
    virtual std::unique_ptr<Items::Weapon::Controllers::IAlternativeWeaponController> CreateAlternativeWeapon() = 0;
};
ORB_INTERFACE(ICannonWeaponSource);

}  // namespace Game::Cannon
