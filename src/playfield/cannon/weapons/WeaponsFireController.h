#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <memory>

namespace Game::Items::Weapon::Controllers
{
class IAlternativeWeaponController;
class IMainWeaponController;
}  // namespace Game::Items::Weapon::Controllers

namespace Game::Items::Weapon
{

/// The cannon's weapon runner: runs each weapon's fire routine on the cannon's object while the finger is
/// down, one routine per weapon. Requests for a weapon it does not have are ignored, so a cannon without
/// weapons fires nothing.
///
/// A weapon is either borrowed (the main cannon's main weapon belongs to the weapons manager) or adopted
/// (a satellite's extra weapon, the missile weapon), in which case it lives as long as this runner; its
/// fire routine is stopped with the runner's object before the weapon goes.
class WeaponsFireController final : public Platform::Component
{
public:
    WeaponsFireController();
    ~WeaponsFireController() override;

    Controllers::IMainWeaponController* MainWeapon() const { return mainWeapon; }
    /// Borrows a weapon whose owner outlives this runner; null takes the weapon away.
    void SetMainWeapon(Controllers::IMainWeaponController* weapon);
    void AdoptMainWeapon(std::unique_ptr<Controllers::IMainWeaponController> weapon);
    Controllers::IAlternativeWeaponController* AlternativeWeapon() const { return alternativeWeapon; }
    void SetAlternativeWeapon(Controllers::IAlternativeWeaponController* weapon);
    void AdoptAlternativeWeapon(std::unique_ptr<Controllers::IAlternativeWeaponController> weapon);

    /// Restarts the main weapon's fire routine.
    void FireMain();
    void FireAlternative();
    void Fire();
    /// The weapon's FinishFire, then its routine stops.
    void FinishFireMain();
    void FinishFireAlternative();
    void FinishFire();
    void Enable();
    void Disable();

    bool IsMainFiring() const;
    bool IsAlternativeFiring() const;

private:
    void StopMainRoutine();
    void StopAlternativeRoutine();

    Controllers::IMainWeaponController* mainWeapon = nullptr;
    Controllers::IAlternativeWeaponController* alternativeWeapon = nullptr;
    std::unique_ptr<Controllers::IMainWeaponController> ownedMainWeapon;
    std::unique_ptr<Controllers::IAlternativeWeaponController> ownedAlternativeWeapon;
    Platform::RoutineHandle mainRoutine;
    Platform::RoutineHandle alternativeRoutine;
};

}  // namespace Game::Items::Weapon
