#pragma once

#include "src/items/weapons/bullets/DefaultBullet.h"
#include "src/items/weapons/bullets/LiveBulletMap.h"
#include "src/items/weapons/managers/IBulletManager.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Kestrane::ObjectPooling
{
class SceneObjectPool;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game
{
class ICurrentTheme;
}
namespace Game::Config
{
class ConfigManager;
class RemoteConfigsManager;
}  // namespace Game::Config
namespace Game::PlayerStats
{
class PlayerStatsManager;
}
namespace Game::GameStates
{
enum class GameState : int;
}
namespace Game::Bullets
{
struct BulletHitInfo;
}

namespace Game::Items::Weapon::BulletManager
{

/// The default cannon's bullets: rows that leave the fire anchor and fan out sideways to their places,
/// split bullets at an angle, each worth the whole part of the fire power owed so far (the fraction waits
/// for the next bullet). It moves them every frame, takes them back to their pool when they hit a ball
/// or pass the top of the field, and draws them from the boosted pool while double damage is on.
class DefaultBulletManager final : public Platform::Component,
                                   public IBulletManager,
                                   public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr int PoolSize = 20;
    static constexpr std::size_t DiscardedCapacity = 500;
    static constexpr float DiscardHeight = 25.0f;  // world y; the top of the field lies well below
    static constexpr float SplitBulletAngle = 20.0f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Pools from the theme on show, the bullet speed, then the hit, game-state and theme listeners.
    void Init() override;
    void Deinit() override;
    /// Destroys every live bullet outright (none goes back to a pool).
    void ResetState() override;
    /// Not supported: rows are made by CreateBulletRow. Throws std::logic_error.
    void CreateBullet(std::int64_t damage, Platform::Vector2 position, Platform::Vector2 direction,
                      const Bullet::BulletConfig& config, float delay) override;
    std::int32_t GetBulletValue(float valueFactor) override;
    void SetDoubleDamagedActive(bool isActive) override { isDoubleDamaged = isActive; }
    void SetDamageMultiplier(float multiplier) override { damageMultiplier = multiplier; }

    /// `amount` bullets from `sourcePosition`, spread `DistanceBetweenBullets` apart around it; nothing
    /// when `amount` is 0 or less.
    void CreateBulletRow(Platform::Vector3 sourcePosition, int amount, float angle, float valueFactor);
    /// Two more bullets from `sourcePosition`, at +20 and -20 degrees, not scaled by a value factor.
    void CreateSplitBullets(Platform::Vector3 sourcePosition);

    void Update() override;

    std::size_t LiveBulletCount() const { return bullets.Size(); }
    /// A live bullet by id, or null.
    Bullet::DefaultBullet* FindBullet(std::int32_t id);
    bool IsDoubleDamaged() const { return isDoubleDamaged; }
    float DamageMultiplier() const { return damageMultiplier; }
    Kestrane::ObjectPooling::SceneObjectPool* OrdinaryBulletPool() const { return ordinaryBulletPool; }
    Kestrane::ObjectPooling::SceneObjectPool* BoostedBulletPool() const { return boostedBulletPool; }

private:
    void RefreshBulletPools();
    Kestrane::ObjectPooling::SceneObjectPool* PoolOf(const std::string& templatePath) const;
    void OnGameStateChanged(GameStates::GameState previous, GameStates::GameState next);
    void OnBulletHit(const Bullets::BulletHitInfo& hitInfo);
    void OnDestroyBullet(std::int32_t id);
    /// Advances the value accumulator by one bullet of that power.
    std::int32_t NextBulletValue(float power);
    float BulletPower(float valueFactor) const;
    void SpawnBullet(Platform::Vector3 sourcePosition, float targetPosX, float angle, float power);
    void MoveBullet(Bullet::DefaultBullet& bullet, float deltaTime, float completeAtY);

    // Injected; the game scene's services and the project's hub outlive this manager.
    ::Game::Config::ConfigManager* configManager = nullptr;
    ICurrentTheme* themeManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    PlayerStats::PlayerStatsManager* playerStatsManager = nullptr;
    ::Game::Config::RemoteConfigsManager* remoteConfigsManager = nullptr;

    Bullet::LiveBulletMap<Bullet::DefaultBullet> bullets;
    std::vector<std::int32_t> discardedBulletIds;
    // Shared with every other manager that fires bullets of the same template; never disposed here.
    Kestrane::ObjectPooling::SceneObjectPool* ordinaryBulletPool = nullptr;
    Kestrane::ObjectPooling::SceneObjectPool* boostedBulletPool = nullptr;
    std::int32_t baseBulletPower = 1;
    std::int32_t firePowerLevel = 1;  // until play first starts
    float firePowerPerUpgradeLevel = 0.1f;
    // Never reset for the life of the manager: the fraction of a point always carries to the next bullet.
    double totalBulletPowerNeeded = 0.0;
    double totalBulletPowerCreated = 0.0;
    bool isDoubleDamaged = false;
    float damageMultiplier = 1.0f;
    float bulletSpeed = 0.0f;  // world units per second

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Items::Weapon::BulletManager
