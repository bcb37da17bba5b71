#pragma once

#include "src/playfield/cannon/CannonEvent.h"
#include "src/playfield/cannon/weapons/IWeaponView.h"

#include "platform/core/Component.h"

#include <string>

namespace Platform
{
class Animator;
}

namespace Game::Items::Weapon::View
{

/// One gun on the cannon, known by the view id the weapon tiers name. It shows the weapon's states through
/// its animator's parameters and raises an event for each change, which small components on the view turn
/// into flashes, particles and material swaps. A view without an animator never reports reloading and
/// raises only OnShot.
class BaseWeaponView final : public Platform::Component, public IWeaponView
{
public:
    // Set on the template.
    std::string id;
    Platform::Transform* fireAnchor = nullptr;
    Platform::Animator* animator = nullptr;  // may be absent
    std::string fireFlagName = "IsFiring";
    std::string reloadFlagName = "IsReloading";
    std::string chargedFlagName = "IsCharged";
    std::string shotTriggerName = "Shot";

    Cannon::CannonEvent<> OnShot;
    Cannon::CannonEvent<> OnFireStart;
    Cannon::CannonEvent<> OnFireFinish;
    Cannon::CannonEvent<> OnReloadStart;
    Cannon::CannonEvent<> OnReloadFinish;
    Cannon::CannonEvent<> OnChargeStart;
    Cannon::CannonEvent<> OnChargeFinish;

    const std::string& Id() const { return id; }

    Platform::Transform* FireAnchor() const override { return fireAnchor; }
    bool IsReloading() const override { return isReloading; }
    bool IsCharged() const { return isCharged; }
    void StartFiring() override;
    void StopFiring() override;
    void StartReloading() override;
    void StopReloading() override;
    void StartCharged() override;
    void StopCharged() override;
    /// Always raises OnShot, then pulls the animator's trigger.
    void Shot() override;

private:
    bool isReloading = false;
    bool isCharged = false;
};

}  // namespace Game::Items::Weapon::View
