#pragma once

#include "src/playfield/cannon/CannonType.h"
#include "src/playfield/cannon/weapons/IDefaultCannonWeaponSetup.h"
#include "src/playfield/cannon/weapons/IMainWeaponController.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <cstdint>

namespace Platform
{
class Animator;
class SceneObject;
}  // namespace Platform
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::PlayerStats
{
class PlayerStatsManager;
}
namespace Game::Items::Weapon::BulletManager
{
class DefaultBulletManager;
}

namespace Game::Items::Weapon::Controllers
{

class ITurretFireRate;

/// The default cannon's weapon, on the main cannon, a satellite cannon or the turret: while it fires it
/// sends rows of bullets through its bullet manager, as many as the hold time and the bullets per second
/// have made due, never more than 20 rows a second. Each weapon fires through the manager it was made
/// with.
class DefaultCannonWeaponController final : public Platform::Object,
                                            public IMainWeaponController,
                                            public IDefaultCannonWeaponSetup,
                                            public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float MinWaitBetweenBulletRows = 0.05f;  // seconds: at most 20 rows a second
    static constexpr float SatelliteMaxBulletsPerSecond = 20.0f;
    /// Below this many bullets per second every row is heard; above, every second one.
    static constexpr float EveryRowSoundBelowBulletsPerSecond = 6.0f;
    static constexpr float MinFlashScale = 0.5f;
    static constexpr float MaxFlashScale = 1.25f;

    explicit DefaultCannonWeaponController(BulletManager::DefaultBulletManager& bulletManager);

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    // IWeaponController
    /// Runs until its host stops it: the first row waits one row interval.
    Platform::Routine Fire() override;
    void FinishFire() override;

    // IMainWeaponController
    WeaponAmmoModule* Ammo() const override { return nullptr; }
    WeaponChargeModule* Charge() const override { return nullptr; }
    /// Not supported by this weapon, which takes its set-up through the other SetCannon. Throws
    /// std::logic_error.
    void SetCannon(Cannon::CannonModel* model, Cannon::WeaponViewController* viewController,
                   Platform::Component* host) override;
    void RefreshFireRate() override;
    void Enable() override {}
    void Disable() override {}
    void SetTouchedTime(float time) override { touchedTime = time; }
    /// The player's fire speed; with `refresh` also this weapon's bullets per second (the row interval
    /// stays as it is).
    float GetDefaultBulletsPerSeconds(bool refresh) override;

    // IDefaultCannonWeaponSetup
    /// Keeps the cannon's kind, its animator (may be null), the transform rows leave from and the muzzle
    /// flash, then refreshes the fire rate.
    void SetCannon(Cannon::CannonModel* model, Platform::Animator* weaponAnimator, Platform::Transform* bullets,
                   Platform::Transform* flash) override;

    void SetBulletAngle(float angle) { bulletAngle = angle; }
    void SetBulletValueFactor(float factor) { bulletValueFactor = factor; }
    void SetSplitBulletActive(bool isActive) { isSplitBulletActive = isActive; }

    float BulletsPerSecond() const { return bulletsPerSecond; }
    float WaitBetweenBulletRows() const { return waitBetweenBulletRows; }
    std::int32_t TotalSpawnedBullets() const { return totalSpawnedBullets; }
    std::int32_t TotalSpawnedBulletRows() const { return totalSpawnedBulletRows; }
    bool IsSplitBulletActive() const { return isSplitBulletActive; }
    Cannon::CannonType Type() const { return cannonType; }
    /// Null once the manager is gone (its scene was unloaded).
    BulletManager::DefaultBulletManager* GetBulletManager() const { return bulletManager.Get(); }

private:
    void FireDueBullets();
    void FlashMuzzle();
    bool IsHeard() const;

    // Injected; the game scene's services outlive every weapon. The turret's rate is optional: without
    // the turret ability nothing builds a turret's cannon, and a cannon marked Turret then fires at the
    // player's fire speed.
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    PlayerStats::PlayerStatsManager* playerStatsManager = nullptr;
    ITurretFireRate* turretController = nullptr;

    Platform::WeakRef<BulletManager::DefaultBulletManager> bulletManager;
    float waitBetweenBulletRows = MinWaitBetweenBulletRows;  // seconds of game time
    // The cannon's parts are weak: the main weapon outlives every main cannon the manager rebuilds.
    Platform::WeakRef<Platform::Animator> animator;
    Platform::WeakRef<Platform::SceneObject> bulletAnchor;
    Platform::WeakRef<Platform::SceneObject> flashTransform;
    // Only the kind is read, and it never changes for a cannon; kept by value for the same reason.
    Cannon::CannonType cannonType = Cannon::CannonType::Main;
    float touchedTime = 0.0f;  // seconds the finger has been held
    float bulletsPerSecond = 0.0f;
    std::int32_t totalSpawnedBullets = 0;
    std::int32_t totalSpawnedBulletRows = 0;
    float bulletAngle = 0.0f;  // degrees, 0 straight up, positive turns left
    float bulletValueFactor = 1.0f;
    bool isSplitBulletActive = false;
};

}  // namespace Game::Items::Weapon::Controllers
