#pragma once

namespace Platform
{
class Animator;
class Transform;
}  // namespace Platform

namespace Game::Cannon
{
class CannonModel;
}

namespace Game::Items::Weapon::Controllers
{

/// The default cannon weapon's own set-up, which needs the cannon's animator, bullet anchor and muzzle
/// flash rather than the weapon views: the cannon tests its main weapon for this interface.
class IDefaultCannonWeaponSetup
{
public:
    virtual ~IDefaultCannonWeaponSetup() = default;
    virtual void SetCannon(Cannon::CannonModel* model, Platform::Animator* weaponAnimator, Platform::Transform* bullets,
                           Platform::Transform* flash) = 0;
};

}  // namespace Game::Items::Weapon::Controllers
