/*
 * Turns the time the finger is held into rows of bullets. SetCannon stores the cannon's parts and
 * kind, and RefreshFireRate derives the rate and the row interval from them. The Fire routine then
 * wakes once per interval and compares the bullets due so far with those already sent. Held time
 * and the two counters belong together: they are reset together when firing starts and when it
 * finishes. The injected services must be present before a cannon is set, because setting one
 * reads the player's fire speed.
 */
#include "src/items/weapons/controllers/DefaultCannonWeaponController.h"

#include "src/items/weapons/controllers/ITurretFireRate.h"
#include "src/items/weapons/managers/DefaultBulletManager.h"

#include "src/core/config/Constants.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game::Items::Weapon::Controllers
{
using Cannon::CannonType;

DefaultCannonWeaponController::DefaultCannonWeaponController(BulletManager::DefaultBulletManager& bulletManager)
    : bulletManager(&bulletManager)
{
}

void DefaultCannonWeaponController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(audioManager).Inject(playerStatsManager).InjectOptional(turretController);
}

void DefaultCannonWeaponController::SetCannon(Cannon::CannonModel*, Cannon::WeaponViewController*, Platform::Component*)
{
    throw std::logic_error("DefaultCannonWeaponController.SetCannon(model, viewController, host) is not supported: "
                           "the default cannon weapon takes its animator, bullet anchor and flash");
}

void DefaultCannonWeaponController::SetCannon(Cannon::CannonModel* model, Platform::Animator* weaponAnimator,
                                              Platform::Transform* bullets, Platform::Transform* flash)
{
    // Without a model the weapon counts as the main cannon's. The kind must be stored before
    // RefreshFireRate, which chooses the rate by it.
    cannonType = model != nullptr ? model->Type : CannonType::Main;
    animator = weaponAnimator;
    bulletAnchor = bullets != nullptr ? &bullets->GetSceneObject() : nullptr;
    flashTransform = flash != nullptr ? &flash->GetSceneObject() : nullptr;
    RefreshFireRate();
}

float DefaultCannonWeaponController::GetDefaultBulletsPerSeconds(bool refresh)
{
    const float fireSpeed = static_cast<float>(playerStatsManager->GetPlayerFireSpeed());
    if (refresh)
        bulletsPerSecond = fireSpeed;
    return fireSpeed;
}

void DefaultCannonWeaponController::RefreshFireRate()
{
    // The player's fire speed is the starting point for every kind; the turret replaces it and a
    // satellite caps it.
    bulletsPerSecond = GetDefaultBulletsPerSeconds(true);
    if (cannonType == CannonType::Turret && turretController != nullptr)
    {
        // A cooldown of 0.25 seconds gives 4 bullets per second. Zero, negative and non-finite
        // times are refused before the division.
        const float cooldown = turretController->CurrentDamageCooldownSeconds();
        if (cooldown > 0.0f && std::isfinite(cooldown))
            bulletsPerSecond = 1.0f / cooldown;
        else
            Platform::Log::Warning("[DefaultCannonWeaponController] the turret tier's cooldown is not a positive time; "
                                   "the turret fires at the player's fire speed");
    }
    else if (cannonType == CannonType::Satellite)
    {
        bulletsPerSecond = std::min(bulletsPerSecond, SatelliteMaxBulletsPerSecond);
    }
    // At 10 bullets per second the interval is 0.1 seconds. At 40 it would be 0.025 and is raised
    // to 0.05, so rows carry about two bullets each and the rate is kept.
    waitBetweenBulletRows = std::max(1.0f / bulletsPerSecond, MinWaitBetweenBulletRows);
}

Platform::Routine DefaultCannonWeaponController::Fire()
{
    touchedTime = 0.0f;
    totalSpawnedBullets = 0;
    totalSpawnedBulletRows = 0;
    while (true)
    {
        // Game time, so slow motion slows the rows down.
        co_await Platform::WaitSeconds(waitBetweenBulletRows);
        FireDueBullets();
    }
}

void DefaultCannonWeaponController::FinishFire()
{
    touchedTime = 0.0f;
    totalSpawnedBullets = 0;
    totalSpawnedBulletRows = 0;
}

// As many bullets as the held time has made due since the last row, not one per wake-up: a high fire
// speed or a long frame puts two or more in a row, and a wake-up with none due fires nothing.
void DefaultCannonWeaponController::FireDueBullets()
{
    // Counted from the whole hold, so fractions carry over instead of being lost: 0.35 seconds at
    // 10 per second makes 3 due, and with 1 already sent this row gets 2.
    const std::int32_t amount =
        Platform::Mathf::TruncToInt32(static_cast<double>(touchedTime * bulletsPerSecond)) - totalSpawnedBullets;
    if (amount <= 0)
        return;
    BulletManager::DefaultBulletManager* manager = bulletManager.Get();
    Platform::SceneObject* anchor = bulletAnchor.Get();
    // Leaving before the counters change keeps these bullets due for a later wake-up.
    if (manager == nullptr || anchor == nullptr)
        return;
    const Platform::Vector3 source = anchor->GetTransform().GetPosition();
    manager->CreateBulletRow(source, amount, bulletAngle, bulletValueFactor);
    totalSpawnedBullets += amount;
    // Counted before IsHeard runs, so the first row is number 1, an odd one, and is heard.
    totalSpawnedBulletRows += 1;

    FlashMuzzle();
    if (Platform::Animator* weaponAnimator = animator.Get())
        weaponAnimator->Play("Fire", -1, 0.0f);
    // Split bullets go out once per row, however many bullets the row holds.
    if (cannonType == CannonType::Main && isSplitBulletActive)
        manager->CreateSplitBullets(source);
    if (IsHeard())
        audioManager->PlaySound(::Game::Config::Constants::Audio::FIRE, 1.0f, false);
}

void DefaultCannonWeaponController::FlashMuzzle()
{
    Platform::SceneObject* flash = flashTransform.Get();
    if (flash == nullptr)
        return;
    Platform::Random& random = Platform::Random::Default();
    const float size = random.FloatBetween(MinFlashScale, MaxFlashScale);
    // A negative x scale flips the flash sideways, so repeated shots look less alike.
    const float mirror = random.IntBetween(0, 2) == 0 ? -1.0f : 1.0f;
    flash->GetTransform().SetLocalScale({size * mirror, size, size});
}

// A fast cannon is heard on every second row only; satellites are never heard.
bool DefaultCannonWeaponController::IsHeard() const
{
    const bool isOddRow = totalSpawnedBulletRows % 2 == 1;
    const bool isHeardCannon = cannonType == CannonType::Main || cannonType == CannonType::Turret;
    return (isOddRow || bulletsPerSecond < EveryRowSoundBelowBulletsPerSecond) && isHeardCannon;
}

}  // namespace Game::Items::Weapon::Controllers
