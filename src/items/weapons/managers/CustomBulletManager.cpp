/*
 * Fires, moves and ends the bullets that have a table entry. Init builds the pools and the systems
 * that the table's move modes and hit effects select, then starts listening for hits; the injected
 * theme manager and signal hub must be set by then. A created bullet comes from the pool of its
 * view id, gets a new id and is entered in the live map, which Update walks each frame. Lifetime,
 * bounds, hits and resets all end a bullet through DestroyBullet. The entry stays in the map until
 * ReturnToPool removes it, so code that walks the map must expect bullets that are no longer
 * alive.
 */
#include "src/items/weapons/managers/CustomBulletManager.h"

#include "src/items/weapons/managers/DestroyBulletHitEffectSystem.h"
#include "src/items/weapons/managers/DirectionalBulletMoveSystem.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/config/weapons/BulletConfig.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"
#include "src/frameworks/util/IdGenerator.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace Game::Items::Weapon::BulletManager
{
using Bullet::BaseBullet;
using Bullet::BulletConfig;
using Kestrane::ObjectPooling::SceneObjectPool;

namespace
{
const std::string Tag = "[CustomBulletManager] ";
// Below this a delay or a lifetime is no wait at all, as for every delayed call of the game.
constexpr float MinDelay = 0.001f;
}  // namespace

CustomBulletManager::CustomBulletManager() = default;
CustomBulletManager::~CustomBulletManager() = default;

void CustomBulletManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(themeManager).Inject(signalHub);
}

void CustomBulletManager::Init()
{
    // Room is reserved up front so that firing and ending bullets allocate nothing in these lists
    // up to this capacity.
    bullets.Reserve(BulletCapacity);
    bulletIdsToDestroy.reserve(BulletCapacity);
    resetBulletIds.reserve(BulletCapacity);
    RefreshPools();
    moveSystems[Bullet::BulletMoveMode::Directional] = std::make_unique<DirectionalBulletMoveSystem>(textConfigSource);
    // The effect ends a bullet through DestroyBullet, so listeners are told and the pool return is
    // delayed just as for any other end.
    hitSystems[Bullet::BulletHitEffectType::Destroy] =
        std::make_unique<DestroyBulletHitEffectSystem>([this](std::int32_t bulletId) { DestroyBullet(bulletId); });
    listeners.Listen<Signals::BulletHitSignal>(*signalHub,
                                               [this](const Bullets::BulletHitInfo& hitInfo) { OnBulletHit(hitInfo); });
}

// The listener captures this manager, so it has to be released before the manager goes away.
void CustomBulletManager::Deinit() { listeners.Release(); }

// Pools of a template are shared with every manager that fires it and never disposed here: another
// manager may still have bullets out of them. The theme's classic template is taken once, at start.
void CustomBulletManager::RefreshPools()
{
    genericBulletPools.clear();
    for (const Platform::Template* source : Platform::Runtime::Current().GetResources().LoadAllTemplates(GenericBulletsFolder))
        RegisterGenericPool(*source);

    const ThemeInfo* theme = themeManager->Theme();
    const Platform::Template* classic =
        theme != nullptr ? Platform::Runtime::Current().GetResources().LoadTemplate(theme->BulletTemplate) : nullptr;
    // Generic templates still fire without the classic one, but an unknown view id then has no
    // fallback and its bullets are not created either.
    if (classic == nullptr)
    {
        Platform::Log::Error(Tag + "the theme gives no classic bullet template; bullets of \"" +
                             std::string(DEFAULT_VIEW_TYPE) + "\" are not fired");
        ordinaryBulletPool = nullptr;
        return;
    }
    ordinaryBulletPool = SceneObjectPool::GetPoolOfTemplate(*classic);
    if (ordinaryBulletPool == nullptr)
    {
        ordinaryBulletPool = &SceneObjectPool::CreatePool(*classic);
        ordinaryBulletPool->Allocate(OrdinaryPoolSize);
    }
}

// Takes the template's existing pool or makes one, and files it under the view id found on an
// instance. A template without a bullet component is skipped.
void CustomBulletManager::RegisterGenericPool(const Platform::Template& source)
{
    SceneObjectPool* pool = SceneObjectPool::GetPoolOfTemplate(source);
    const bool isNew = pool == nullptr;
    if (isNew)
        pool = &SceneObjectPool::CreatePool(source);
    // A template says what it is only once built: one instance is looked at and goes straight back.
    Platform::SceneObject& probe = pool->Pop(Platform::Vector3::Zero(), Platform::Quaternion::Identity());
    const BaseBullet* bullet = probe.GetComponent<BaseBullet>();
    // Copied while the probe is still out of the pool, since it serves as the key afterwards.
    const std::string viewTypeId = bullet != nullptr ? bullet->viewTypeId : std::string();
    pool->Push(probe);
    if (bullet == nullptr)
    {
        // Only a pool made here is disposed; one that already existed belongs to other users as
        // well.
        if (isNew)
            pool->DisposePool();
        return;
    }
    // The probe is already in the pool, so one fewer is needed to reach the full size. A pool that
    // existed before is left at its size.
    if (isNew)
        pool->Allocate(GenericPoolSize - 1);
    // emplace keeps the entry already there, so the first template registered under an id wins.
    if (!genericBulletPools.emplace(viewTypeId, pool).second)
        Platform::Log::Error(Tag + "the bullet templates \"" + genericBulletPools[viewTypeId]->GetTemplate().Path + "\" and \"" +
                             source.Path + "\" share the view id \"" + viewTypeId + "\"; the first one is used");
}

// The default id is answered before the map is searched, so a generic template with that id is not
// picked here. The result is null when the classic pool is needed and missing.
SceneObjectPool* CustomBulletManager::GetBulletPool(std::string_view viewTypeId)
{
    if (viewTypeId == DEFAULT_VIEW_TYPE)
        return ordinaryBulletPool;
    const auto found = genericBulletPools.find(viewTypeId);
    if (found != genericBulletPools.end())
        return found->second;
    // Remembered per id, so a weapon firing many bullets with a bad id logs a single warning.
    if (reportedViewIds.find(viewTypeId) == reportedViewIds.end())
    {
        reportedViewIds.emplace(viewTypeId);
        Platform::Log::Warning(Tag + "no bullet template has the view id \"" + std::string(viewTypeId) + "\"; its bullets use \"" +
                               std::string(DEFAULT_VIEW_TYPE) + "\"");
    }
    return ordinaryBulletPool;
}

void CustomBulletManager::CreateBullet(std::int64_t damage, Platform::Vector2 position, Platform::Vector2 direction,
                                       const BulletConfig& config, float delay)
{
    if (delay < MinDelay)
        CreateBulletNow(damage, position, direction, config);
    else
        StartRoutine(CreateBulletAfterDelay(damage, position, direction, &config, delay));
}

// Stopping this component's routines (ResetState) cancels the creation.
Platform::Routine CustomBulletManager::CreateBulletAfterDelay(std::int64_t damage, Platform::Vector2 position,
                                                             Platform::Vector2 direction, const BulletConfig* config,
                                                             float delay)
{
    // The config is held by pointer and not copied, so the table entry must still exist when the
    // wait ends.
    co_await Platform::WaitSeconds(delay);
    CreateBulletNow(damage, position, direction, *config);
}

void CustomBulletManager::CreateBulletNow(std::int64_t damage, Platform::Vector2 position, Platform::Vector2 direction,
                                          const BulletConfig& config)
{
    SceneObjectPool* pool = GetBulletPool(config.ViewId);
    if (pool == nullptr)
        return;  // logged when the pools were built
    Platform::SceneObject& instance = pool->Pop({position.x, position.y, 0.0f}, Platform::Quaternion::Identity());
    BaseBullet* bullet = instance.GetComponent<BaseBullet>();
    // Generic pools were checked for this component when registered, so this mainly guards the
    // classic template. The instance goes back, or the pool would lose it.
    if (bullet == nullptr)
    {
        Platform::Log::Error(Tag + "the template \"" + pool->GetTemplate().Path + "\" has no bullet component at its root");
        pool->Push(instance);
        return;
    }
    BaseBullet::SetUpDirection(instance.GetTransform(), direction);
    // A pooled instance gets a new id on each use. A lifetime wait left over from id 7 finds
    // nothing once 7 has returned to the pool, even if the same instance now flies as 12.
    const std::int32_t id = Kestrane::Utility::IdGeneration::IdGenerator::GetNewId();
    const bool hasLifetime = config.Lifetime.has_value() && config.Lifetime->IsEnabled;
    const float lifetime =
        hasLifetime ? Platform::Random::Default().FloatBetween(config.Lifetime->MinDuration, config.Lifetime->MaxDuration) : 0.0f;
    bullet->Init(id, damage, &config, lifetime);
    bullets.Insert(id, bullet);
    // Sent after the insert, so a listener can already find or end the bullet by its id. If one
    // ends it here, the lifetime code below does no harm, as DestroyBullet skips bullets that are
    // not alive.
    signalHub->Get<Signals::BulletSpawnSignal>().Dispatch(bullet);
    // Only once the bullet is registered: a lifetime shorter than a frame still ends a live bullet.
    if (hasLifetime)
    {
        if (lifetime < MinDelay)
            DestroyBullet(id);
        else
            StartRoutine(DestroyBulletAfterLifetime(id, lifetime));
    }
}

Platform::Routine CustomBulletManager::DestroyBulletAfterLifetime(std::int32_t bulletId, float lifetime)
{
    co_await Platform::WaitSeconds(lifetime);
    DestroyBullet(bulletId);
}

// Null in two cases: the id is not in the map, or the object behind its weak reference has been
// destroyed.
BaseBullet* CustomBulletManager::FindBullet(std::int32_t id)
{
    const auto* entry = bullets.Find(id);
    return entry != nullptr ? entry->Bullet.Get() : nullptr;
}

void CustomBulletManager::Update()
{
    // Bullets out of bounds are only collected during the walk and ended after it. DestroyBullet
    // can remove an entry at once, which would shift the indices and make the walk skip a bullet.
    bulletIdsToDestroy.clear();
    const float deltaTime = Platform::Runtime::Current().GetClock().DeltaTime();
    // By index: a bullet created by a hit's consequences lands at the end and is walked too.
    for (std::size_t i = 0; i < bullets.Size(); ++i)
    {
        // Id and pointer are copied out because an insert during the walk may reallocate the
        // entries and leave a reference to one dangling.
        const std::int32_t id = bullets.At(i).Id;
        BaseBullet* bullet = bullets.At(i).Bullet.Get();
        if (bullet == nullptr || !bullet->IsAlive())
            continue;
        if (const BulletConfig* config = bullet->Config())
        {
            // A move mode without a registered system leaves the bullet where it is; the bounds
            // check still applies.
            const auto system = moveSystems.find(config->MoveMode.Mode);
            if (system != moveSystems.end())
                system->second->ProcessBullet(*bullet, deltaTime, config->MoveMode.ConfigText);
        }
        const Platform::Vector3 position = bullet->GetTransform().GetPosition();
        if (std::fabs(position.x) > MaxAbsX || std::fabs(position.y) > MaxAbsY)
            bulletIdsToDestroy.push_back(id);
    }
    for (const std::int32_t id : bulletIdsToDestroy)
        DestroyBullet(id);
}

void CustomBulletManager::OnBulletHit(const Bullets::BulletHitInfo& hitInfo)
{
    Bullet::IBullet* bullet = hitInfo.Bullet;
    // A bullet without a table entry (a classic one of a satellite or the turret) has no hit effects.
    const BulletConfig* config = bullet != nullptr ? bullet->Config() : nullptr;
    if (config == nullptr)
        return;
    // Effects run in the order of the table entry, and the loop goes on even if one of them ends
    // the bullet. Types without a registered system are skipped.
    for (const Bullet::BulletHitEffectConfig& effect : config->HitEffects)
    {
        const auto system = hitSystems.find(effect.Type);
        if (system != hitSystems.end())
            system->second->ProcessBullet(*bullet, hitInfo, effect.ConfigText);
    }
}

// May be called more than once for an id, for example by a hit and later by the lifetime; unknown
// ids and bullets no longer alive are ignored.
void CustomBulletManager::DestroyBullet(std::int32_t bulletId)
{
    BaseBullet* bullet = FindBullet(bulletId);
    if (bullet == nullptr || !bullet->IsAlive())
        return;
    // Listeners are told before Destroy runs, so they still see the bullet as it was in flight.
    signalHub->Get<Signals::BulletDestroyedSignal>().Dispatch(bullet);
    bullet->Destroy();
    Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent();
    // Without a tween manager nothing could run the delayed call, so the bullet goes back
    // immediately.
    if (tweens == nullptr)
    {
        ReturnToPool(bulletId);
        return;
    }
    // Real time: a bullet ended just before a pause still goes back to its pool.
    Platform::Tween::DelayedCall(PoolReturnDelay, [this, bulletId] { ReturnToPool(bulletId); }, Platform::TimeMode::Real)
        .SetTarget(this);
}

void CustomBulletManager::ReturnToPool(std::int32_t bulletId)
{
    BaseBullet* bullet = FindBullet(bulletId);
    // Removed before the null check, so the entry also goes when the object was destroyed during
    // the delay.
    bullets.Remove(bulletId);
    if (bullet == nullptr)
        return;
    Platform::SceneObject& instance = bullet->GetSceneObject();
    instance.GetTransform().SetPosition(Platform::Vector3::Zero());
    SceneObjectPool::PushOrDestroy(instance);
}

void CustomBulletManager::ResetState()
{
    // Stops pending creations and lifetime waits first, so no delayed bullet appears after the
    // reset. Pool returns are tween calls, not routines, and still run.
    StopAllRoutines();
    // A snapshot of the ids: ending a bullet dispatches, and a listener may fire again.
    resetBulletIds.clear();
    // Kept apart from the list Update uses, so a reset triggered while Update is ending bullets
    // does not change the list being walked.
    for (std::size_t i = 0; i < bullets.Size(); ++i)
        resetBulletIds.push_back(bullets.At(i).Id);
    for (const std::int32_t id : resetBulletIds)
        DestroyBullet(id);
}

// Bullets here carry the damage given to CreateBullet, so the value is a constant and the two
// damage setters below have no effect.
std::int32_t CustomBulletManager::GetBulletValue(float) { return 1; }

void CustomBulletManager::SetDoubleDamagedActive(bool) {}

void CustomBulletManager::SetDamageMultiplier(float) {}

}  // namespace Game::Items::Weapon::BulletManager
