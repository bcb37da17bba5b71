/*
 * Runs one fire routine for the main weapon and one for the alternative weapon. Each slot keeps a
 * raw pointer to the weapon in use, an owning pointer that is filled only for an adopted weapon,
 * and the handle of its routine. Every change of weapon stops that slot's routine first, since the
 * routine executes code of the weapon that is about to be replaced or destroyed. Fire and
 * FinishFire simply pass through both slots, main first.
 */
#include "src/playfield/cannon/weapons/WeaponsFireController.h"

#include "src/playfield/cannon/weapons/IAlternativeWeaponController.h"
#include "src/playfield/cannon/weapons/IMainWeaponController.h"

#include "platform/core/Runtime.h"

namespace Game::Items::Weapon
{

// Defined here, where both weapon interfaces are complete types, because the owning pointers need
// that to delete them.
WeaponsFireController::WeaponsFireController() = default;

// The fire routines run the weapons' own code: they must be gone before an adopted weapon is.
WeaponsFireController::~WeaponsFireController() { StopAllRoutines(); }

// Setting the weapon already in use returns early, so its fire routine keeps running and an
// adopted weapon stays owned.
void WeaponsFireController::SetMainWeapon(Controllers::IMainWeaponController* weapon)
{
    if (weapon == mainWeapon)
        return;
    StopMainRoutine();
    mainWeapon = weapon;
    if (ownedMainWeapon.get() != weapon)
        ownedMainWeapon.reset();
}

void WeaponsFireController::AdoptMainWeapon(std::unique_ptr<Controllers::IMainWeaponController> weapon)
{
    StopMainRoutine();
    // Read before the move below, which empties `weapon`.
    mainWeapon = weapon.get();
    ownedMainWeapon = std::move(weapon);
}

void WeaponsFireController::SetAlternativeWeapon(Controllers::IAlternativeWeaponController* weapon)
{
    if (weapon == alternativeWeapon)
        return;
    StopAlternativeRoutine();
    alternativeWeapon = weapon;
    if (ownedAlternativeWeapon.get() != weapon)
        ownedAlternativeWeapon.reset();
}

void WeaponsFireController::AdoptAlternativeWeapon(std::unique_ptr<Controllers::IAlternativeWeaponController> weapon)
{
    StopAlternativeRoutine();
    alternativeWeapon = weapon.get();
    ownedAlternativeWeapon = std::move(weapon);
}

void WeaponsFireController::FireMain()
{
    StopMainRoutine();
    if (mainWeapon != nullptr)
        mainRoutine = StartRoutine(mainWeapon->Fire());
}

void WeaponsFireController::FireAlternative()
{
    StopAlternativeRoutine();
    if (alternativeWeapon != nullptr)
        alternativeRoutine = StartRoutine(alternativeWeapon->Fire());
}

void WeaponsFireController::Fire()
{
    FireMain();
    FireAlternative();
}

void WeaponsFireController::FinishFireMain()
{
    if (mainWeapon != nullptr)
        mainWeapon->FinishFire();
    StopMainRoutine();
}

void WeaponsFireController::FinishFireAlternative()
{
    if (alternativeWeapon != nullptr)
        alternativeWeapon->FinishFire();
    StopAlternativeRoutine();
}

void WeaponsFireController::FinishFire()
{
    FinishFireMain();
    FinishFireAlternative();
}

// Reaches the main weapon only: the alternative weapon's interface has no Enable or Disable.
void WeaponsFireController::Enable()
{
    if (mainWeapon != nullptr)
        mainWeapon->Enable();
}

void WeaponsFireController::Disable()
{
    if (mainWeapon != nullptr)
        mainWeapon->Disable();
}

bool WeaponsFireController::IsMainFiring() const
{
    // Without a current runtime there is no routine table to ask, so the answer is false.
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    return runtime != nullptr && runtime->Routines().IsRunning(mainRoutine);
}

bool WeaponsFireController::IsAlternativeFiring() const
{
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    return runtime != nullptr && runtime->Routines().IsRunning(alternativeRoutine);
}

void WeaponsFireController::StopMainRoutine()
{
    if (mainRoutine.IsValid())
        StopRoutine(mainRoutine);
    // An empty handle makes a repeated stop do nothing.
    mainRoutine = {};
}

void WeaponsFireController::StopAlternativeRoutine()
{
    if (alternativeRoutine.IsValid())
        StopRoutine(alternativeRoutine);
    alternativeRoutine = {};
}

}  // namespace Game::Items::Weapon
