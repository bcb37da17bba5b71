/*
 * Passes weapon states to the animator and raises the matching events, skipping calls that change
 * nothing for firing, reloading and charging. Firing reads its state from the animator's own flag,
 * while the other two keep theirs in members.
 */
#include "src/playfield/cannon/weapons/BaseWeaponView.h"

#include "platform/render/Animator.h"

namespace Game::Items::Weapon::View
{

void BaseWeaponView::StartFiring()
{
    if (animator == nullptr || fireFlagName.empty() || animator->GetBool(fireFlagName))
        return;
    animator->SetBool(fireFlagName, true);
    OnFireStart.Invoke();
}

void BaseWeaponView::StopFiring()
{
    if (animator == nullptr || fireFlagName.empty() || !animator->GetBool(fireFlagName))
        return;
    animator->SetBool(fireFlagName, false);
    OnFireFinish.Invoke();
}

void BaseWeaponView::StartReloading()
{
    if (animator == nullptr || isReloading || reloadFlagName.empty())
        return;
    // Set before the event, so a listener asking IsReloading during OnReloadStart gets true.
    isReloading = true;
    animator->SetBool(reloadFlagName, true);
    OnReloadStart.Invoke();
}

void BaseWeaponView::StopReloading()
{
    // A stop without an earlier start raises no event.
    if (animator == nullptr || !isReloading || reloadFlagName.empty())
        return;
    animator->SetBool(reloadFlagName, false);
    isReloading = false;
    OnReloadFinish.Invoke();
}

void BaseWeaponView::StartCharged()
{
    if (animator == nullptr || isCharged || chargedFlagName.empty())
        return;
    isCharged = true;
    animator->SetBool(chargedFlagName, true);
    OnChargeStart.Invoke();
}

void BaseWeaponView::StopCharged()
{
    if (animator == nullptr || !isCharged || chargedFlagName.empty())
        return;
    animator->SetBool(chargedFlagName, false);
    isCharged = false;
    OnChargeFinish.Invoke();
}

void BaseWeaponView::Shot()
{
    // Unlike the paired states a shot has no guard, so two calls raise two events.
    OnShot.Invoke();
    if (animator != nullptr && !shotTriggerName.empty())
        animator->SetTrigger(shotTriggerName);
}

}  // namespace Game::Items::Weapon::View
