#pragma once

#include "src/playfield/cannon/weapons/IWeaponController.h"

namespace Platform
{
class Component;
}

namespace Game::Cannon
{
class CannonModel;
class WeaponViewController;
}  // namespace Game::Cannon

namespace Game::Items::Weapon
{
class WeaponAmmoModule;
class WeaponChargeModule;
}  // namespace Game::Items::Weapon

namespace Game::Items::Weapon::Controllers
{

/// The weapon a finger on the field fires: the default cannon's rows of bullets or a configurable weapon.
class IMainWeaponController : public IWeaponController
{
public:
    /// Null for weapons without a magazine or a charge (the default cannon).
    virtual WeaponAmmoModule* Ammo() const = 0;
    virtual WeaponChargeModule* Charge() const = 0;
    /// The configurable weapon's set-up: the cannon's model, its weapon views and the component that hosts
    /// its timed routines. The default cannon weapon is set up through IDefaultCannonWeaponSetup instead.
    virtual void SetCannon(Cannon::CannonModel* model, Cannon::WeaponViewController* viewController,
                           Platform::Component* host) = 0;
    virtual void RefreshFireRate() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// Seconds the finger has been held on the field in this touch.
    virtual void SetTouchedTime(float time) = 0;
    virtual float GetDefaultBulletsPerSeconds(bool refresh) = 0;
};

}  // namespace Game::Items::Weapon::Controllers
