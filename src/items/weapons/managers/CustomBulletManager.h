#pragma once

#include "src/items/weapons/bullets/BaseBullet.h"
#include "src/items/weapons/bullets/LiveBulletMap.h"
#include "src/items/weapons/config/JsonConvertConfigSource.h"
#include "src/items/weapons/managers/IBulletHitEffectSystem.h"
#include "src/items/weapons/managers/IBulletManager.h"
#include "src/items/weapons/managers/IBulletMoveSystem.h"
#include "src/core/config/weapons/BulletHitEffectType.h"
#include "src/core/config/weapons/BulletMoveMode.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
struct Template;
}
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

namespace Game::Items::Weapon::BulletManager
{

/// The bullets of a configurable weapon, made from entries of the bullets table: drawn from the pool of
/// their look, moved by the system of their move mode, ended by their hit effects, their lifetime or
/// leaving the field, and back in their pool a moment after they end.
class CustomBulletManager final : public Platform::Component,
                                  public IBulletManager,
                                  public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr std::string_view DEFAULT_VIEW_TYPE = Bullet::BaseBullet::DefaultViewTypeId;
    static constexpr const char* GenericBulletsFolder = "Prefabs/GenericBullets";
    static constexpr int GenericPoolSize = 5;
    static constexpr int OrdinaryPoolSize = 20;
    static constexpr std::size_t BulletCapacity = 500;
    static constexpr float MaxAbsX = 10.0f;  // world units: beyond the side walls
    static constexpr float MaxAbsY = 30.0f;  // world units: far above the field, or below the floor
    /// Real seconds an ended bullet stays where it ended (its trail fades) before it goes back to its pool.
    static constexpr float PoolReturnDelay = 0.03f;

    CustomBulletManager();
    ~CustomBulletManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Pools, move and hit systems, then the hit listener.
    void Init() override;
    void Deinit() override;
    /// Cancels pending creations and lifetime timers and ends every live bullet.
    void ResetState() override;
    void CreateBullet(std::int64_t damage, Platform::Vector2 position, Platform::Vector2 direction,
                      const Bullet::BulletConfig& config, float delay) override;
    /// Table bullets carry their damage: one bullet is worth 1 here.
    std::int32_t GetBulletValue(float valueFactor) override;
    /// The configurable weapons scale their damage by their own charge effect; the double-damage booster
    /// leaves their bullets as they are.
    void SetDoubleDamagedActive(bool isActive) override;
    void SetDamageMultiplier(float multiplier) override;

    /// Ends the bullet (BulletDestroyedSignal, not alive) and returns it to its pool a moment later;
    /// nothing for an id that is not live here.
    void DestroyBullet(std::int32_t bulletId);
    /// "bullet_view_default" is the theme's classic bullet; an id without a pool falls back to it.
    Kestrane::ObjectPooling::SceneObjectPool* GetBulletPool(std::string_view viewTypeId);

    void Update() override;

    std::size_t LiveBulletCount() const { return bullets.Size(); }
    Bullet::BaseBullet* FindBullet(std::int32_t id);

private:
    void RefreshPools();
    void RegisterGenericPool(const Platform::Template& source);
    void CreateBulletNow(std::int64_t damage, Platform::Vector2 position, Platform::Vector2 direction,
                         const Bullet::BulletConfig& config);
    Platform::Routine CreateBulletAfterDelay(std::int64_t damage, Platform::Vector2 position, Platform::Vector2 direction,
                                             const Bullet::BulletConfig* config, float delay);
    Platform::Routine DestroyBulletAfterLifetime(std::int32_t bulletId, float lifetime);
    void ReturnToPool(std::int32_t bulletId);
    void OnBulletHit(const Bullets::BulletHitInfo& hitInfo);

    // Injected; the theme manager and the hub outlive this manager.
    ICurrentTheme* themeManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;

    Bullet::LiveBulletMap<Bullet::BaseBullet> bullets;
    std::vector<std::int32_t> bulletIdsToDestroy;
    std::vector<std::int32_t> resetBulletIds;  // apart from the walk's list: a reset may come from inside it
    Config::JsonConvertConfigSource textConfigSource;
    std::map<Bullet::BulletMoveMode, std::unique_ptr<IBulletMoveSystem>> moveSystems;
    std::map<Bullet::BulletHitEffectType, std::unique_ptr<IBulletHitEffectSystem>> hitSystems;
    // Shared with every other manager that fires bullets of the same template; never disposed here.
    Kestrane::ObjectPooling::SceneObjectPool* ordinaryBulletPool = nullptr;
    std::map<std::string, Kestrane::ObjectPooling::SceneObjectPool*, std::less<>> genericBulletPools;
    std::set<std::string, std::less<>> reportedViewIds;  // warned about once each

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Items::Weapon::BulletManager
