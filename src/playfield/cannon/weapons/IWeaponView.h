#pragma once

namespace Platform
{
class Transform;
}

namespace Game::Items::Weapon::View
{

/// What a configurable weapon asks of the gun drawn on the cannon: where its bullets leave, whether it
/// shows its not-ready look, and the changes of state it should show.
class IWeaponView
{
public:
    virtual ~IWeaponView() = default;

    virtual Platform::Transform* FireAnchor() const = 0;
    virtual bool IsReloading() const = 0;
    virtual void StartFiring() = 0;
    virtual void StopFiring() = 0;
    virtual void StartReloading() = 0;
    virtual void StopReloading() = 0;
    virtual void StartCharged() = 0;
    virtual void StopCharged() = 0;
    virtual void Shot() = 0;
};

}  // namespace Game::Items::Weapon::View
