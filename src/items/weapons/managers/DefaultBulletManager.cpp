#include "src/items/weapons/managers/DefaultBulletManager.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/core/states/GameState.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"
#include "src/frameworks/util/IdGenerator.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <stdexcept>

namespace Game::Items::Weapon::BulletManager
{
using Bullet::DefaultBullet;
using GameStates::GameState;
using Kestrane::ObjectPooling::SceneObjectPool;

namespace
{
const std::string Tag = "[DefaultBulletManager] ";
}  // namespace

void DefaultBulletManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(configManager)
        .Inject(themeManager)
        .Inject(signalHub)
        .Inject(playerStatsManager)
        .Inject(remoteConfigsManager);
}

void DefaultBulletManager::Init()
{
    // Room for every bullet a long hold keeps in flight, so firing does not grow these during play.
    bullets.Reserve(DiscardedCapacity);
    discardedBulletIds.reserve(DiscardedCapacity);
    RefreshBulletPools();
    bulletSpeed = remoteConfigsManager->GameCoreConfig().BulletSpeed;
    listeners.Listen<Signals::BulletHitSignal>(*signalHub,
                                               [this](const Bullets::BulletHitInfo& hitInfo) { OnBulletHit(hitInfo); });
    listeners.Listen<Signals::GameStateChangedSignal>(
        *signalHub, [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
    listeners.Listen<Signals::ThemeChangedSignal>(*signalHub, [this](ThemeMeta*, ThemeMeta*) { RefreshBulletPools(); });
}

void DefaultBulletManager::Deinit() { listeners.Release(); }

// A pool of a template is shared by every manager that fires it (the main weapon's, an extra cannon's,
// one left over from an earlier weapon build) and is never disposed: another manager may still have
// bullets out of it. A theme whose template has no pool yet gets one here.
void DefaultBulletManager::RefreshBulletPools()
{
    const ThemeInfo* theme = themeManager->Theme();
    if (theme == nullptr)
    {
        Platform::Log::Error(Tag + "there is no theme to take the bullet templates from; the cannon fires nothing");
        ordinaryBulletPool = nullptr;
        boostedBulletPool = nullptr;
        return;
    }
    ordinaryBulletPool = PoolOf(theme->BulletTemplate);
    boostedBulletPool = PoolOf(theme->BulletBoostedTemplate);
}

SceneObjectPool* DefaultBulletManager::PoolOf(const std::string& templatePath) const
{
    const Platform::Template* source = Platform::Runtime::Current().GetResources().LoadTemplate(templatePath);
    if (source == nullptr)
    {
        Platform::Log::Error(Tag + "the resource store has no bullet template \"" + templatePath + "\"");
        return nullptr;
    }
    if (SceneObjectPool* existing = SceneObjectPool::GetPoolOfTemplate(*source))
        return existing;
    SceneObjectPool& pool = SceneObjectPool::CreatePool(*source);
    pool.Allocate(PoolSize);
    return &pool;
}

void DefaultBulletManager::OnGameStateChanged(GameState, GameState next)
{
    // Read when play starts only: an upgrade bought in the menu counts from the next level played.
    if (next == GameState::Playing)
        firePowerLevel = playerStatsManager->GetPlayerAttack();
}

void DefaultBulletManager::CreateBullet(std::int64_t, Platform::Vector2, Platform::Vector2, const Bullet::BulletConfig&, float)
{
    throw std::logic_error("DefaultBulletManager.CreateBullet is not supported: the default cannon fires rows through CreateBulletRow");
}

float DefaultBulletManager::BulletPower(float valueFactor) const
{
    // Single precision, as the values of a row have always been computed.
    return damageMultiplier * valueFactor *
           (firePowerPerUpgradeLevel * static_cast<float>(firePowerLevel) + static_cast<float>(baseBulletPower));
}

std::int32_t DefaultBulletManager::NextBulletValue(float power)
{
    totalBulletPowerNeeded += power;
    const std::int32_t value = Platform::Mathf::TruncToInt32(totalBulletPowerNeeded - totalBulletPowerCreated);
    totalBulletPowerCreated += value;
    return value;
}

std::int32_t DefaultBulletManager::GetBulletValue(float valueFactor) { return NextBulletValue(BulletPower(valueFactor)); }

void DefaultBulletManager::CreateBulletRow(Platform::Vector3 sourcePosition, int amount, float angle, float valueFactor)
{
    if (amount <= 0)
        return;
    const float distance = remoteConfigsManager->GameCoreConfig().DistanceBetweenBullets;
    const float rowHalfWidth = distance * static_cast<float>(amount - 1) * 0.5f;
    for (int i = 0; i < amount; ++i)
    {
        const float targetPosX = sourcePosition.x + distance * static_cast<float>(i) - rowHalfWidth;
        SpawnBullet(sourcePosition, targetPosX, angle, BulletPower(valueFactor));
    }
}

void DefaultBulletManager::CreateSplitBullets(Platform::Vector3 sourcePosition)
{
    SpawnBullet(sourcePosition, sourcePosition.x, SplitBulletAngle, BulletPower(1.0f));
    SpawnBullet(sourcePosition, sourcePosition.x, -SplitBulletAngle, BulletPower(1.0f));
}

void DefaultBulletManager::SpawnBullet(Platform::Vector3 sourcePosition, float targetPosX, float angle, float power)
{
    SceneObjectPool* pool = isDoubleDamaged ? boostedBulletPool : ordinaryBulletPool;
    if (pool == nullptr)
        return;  // logged when the pools were built
    Platform::SceneObject& instance = pool->Pop(sourcePosition, Platform::Quaternion::Identity());
    DefaultBullet* bullet = instance.GetComponent<DefaultBullet>();
    if (bullet == nullptr)
    {
        Platform::Log::Error(Tag + "the template \"" + pool->GetTemplate().Path + "\" has no DefaultBullet at its root");
        pool->Push(instance);
        return;
    }
    const ::Game::Config::GameCoreConfig& tuning = remoteConfigsManager->GameCoreConfig();
    const std::int32_t id = Kestrane::Utility::IdGeneration::IdGenerator::GetNewId();
    const std::int32_t value = NextBulletValue(power);
    bullet->Init(id, value, sourcePosition.x, targetPosX, angle, tuning.BulletScale, tuning.BulletColliderSize);
    bullets.Insert(id, bullet);
}

DefaultBullet* DefaultBulletManager::FindBullet(std::int32_t id)
{
    const auto* entry = bullets.Find(id);
    return entry != nullptr ? entry->Bullet.Get() : nullptr;
}

void DefaultBulletManager::Update()
{
    discardedBulletIds.clear();
    // Smoothed scaled time: the bullets stand still while play is paused.
    const float deltaTime = Platform::Runtime::Current().GetClock().SmoothDeltaTime();
    const float completeAtY = configManager->Configs().BULLET_COMPLETE_VERTICAL_MOVEMENT_AT_Y;
    for (std::size_t i = 0; i < bullets.Size(); ++i)
    {
        Bullet::LiveBulletMap<DefaultBullet>::Entry& entry = bullets.At(i);
        DefaultBullet* bullet = entry.Bullet.Get();
        // One destroyed or switched off behind our back is left where it is until a hit or a reset.
        if (bullet == nullptr || !bullet->GetSceneObject().IsActiveInHierarchy())
            continue;
        MoveBullet(*bullet, deltaTime, completeAtY);
        if (bullet->GetTransform().GetLocalPosition().y > DiscardHeight)
            discardedBulletIds.push_back(entry.Id);
    }
    // After the walk: the live map is never changed while it is walked.
    for (const std::int32_t id : discardedBulletIds)
        OnDestroyBullet(id);
}

void DefaultBulletManager::MoveBullet(DefaultBullet& bullet, float deltaTime, float completeAtY)
{
    Platform::Transform& transform = bullet.GetTransform();
    const Platform::Vector3 position = transform.GetLocalPosition();
    float x = position.x;
    float dy = 0.0f;
    if (bullet.Angle != 0.0f)
    {
        // A split bullet: a straight diagonal flight.
        x += bullet.Direction.x * bulletSpeed * deltaTime;
        dy = bullet.Direction.y * bulletSpeed * deltaTime;
    }
    else
    {
        const float source = bullet.SourcePosX;
        const float target = bullet.TargetPosX;
        const bool isFanningOut = (target >= source && x < target) || (target < source && x > target);
        if (isFanningOut)
        {
            // Sideways along a circular ease-in of the height, so a row opens up as it leaves the anchor.
            const float t = Platform::Mathf::Clamp(position.y / completeAtY, 0.0f, 1.0f);
            const float eased = 1.0f - std::sqrt(1.0f - t * t);
            x = source + Platform::Mathf::Clamp01(eased) * (target - source);
        }
        dy = bulletSpeed * deltaTime;
    }
    transform.SetLocalPosition({x, position.y + dy, 0.0f});
}

void DefaultBulletManager::OnBulletHit(const Bullets::BulletHitInfo& hitInfo)
{
    // A classic bullet goes at its first hit; bullets of other managers find no entry here.
    if (hitInfo.Bullet != nullptr)
        OnDestroyBullet(hitInfo.Bullet->InstanceId());
}

void DefaultBulletManager::OnDestroyBullet(std::int32_t id)
{
    const auto* entry = bullets.Find(id);
    if (entry == nullptr)
        return;
    DefaultBullet* bullet = entry->Bullet.Get();
    bullets.Remove(id);
    if (bullet == nullptr)
        return;
    Platform::SceneObject& instance = bullet->GetSceneObject();
    instance.GetTransform().SetPosition(Platform::Vector3::Zero());
    SceneObjectPool::PushOrDestroy(instance);
}

void DefaultBulletManager::ResetState()
{
    Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent();
    Platform::Runtime& runtime = Platform::Runtime::Current();
    for (std::size_t i = 0; i < bullets.Size(); ++i)
    {
        DefaultBullet* bullet = bullets.At(i).Bullet.Get();
        if (bullet == nullptr)
            continue;
        if (tweens != nullptr)
            tweens->KillTarget(static_cast<const void*>(&bullet->GetTransform()));
        // Out of play at once; the object itself goes at the end of the frame.
        bullet->GetSceneObject().SetActive(false);
        runtime.Destroy(bullet->GetSceneObject());
    }
    bullets.Clear();
}

}  // namespace Game::Items::Weapon::BulletManager
