#pragma once

#include "src/playfield/cannon/weapons/IWeaponController.h"

namespace Game::Cannon
{
class CannonModel;
}

namespace Game::Items::Weapon::Controllers
{

/// The main cannon's second weapon (the win-streak missiles), fired alongside the main weapon.
class IAlternativeWeaponController : public IWeaponController
{
public:
    virtual void Init(Cannon::CannonModel* cannonModel) = 0;
};

}  // namespace Game::Items::Weapon::Controllers
