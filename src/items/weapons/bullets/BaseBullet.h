#pragma once

#include "src/items/weapons/bullets/BulletEvent.h"
#include "src/playfield/balls/contacts/IBullet.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class Collider;
class Transform;
}  // namespace Platform

namespace Game::Items::Weapon::Bullet
{

struct BulletConfig;

/// The component at the root of every bullet template, next to its trigger on the "Bullet" layer. It
/// holds one life of a pooled bullet: its id, damage and table entry, where and when it started, and the
/// balls it has hit (each at most once). It bounces off the field's walls while it has ricochets left.
class BaseBullet : public Platform::Component, public IBullet
{
public:
    static constexpr std::string_view DefaultViewTypeId = "bullet_view_default";

    BaseBullet();

    /// Set by the template: the key of the pool its look is drawn from.
    std::string viewTypeId{DefaultViewTypeId};

    BulletEvent OnInit;
    BulletEvent OnHit;
    BulletEvent OnBulletDestroyed;

    // What a ball asks.
    bool CanHit(const Ball::BallModel& ball) const override;
    void SetHit(const Ball::BallModel& ball) override;
    std::int64_t Value() const override { return value; }
    float PushForce() const override;
    Platform::Transform* Body() const override;

    // What the weapons read.
    std::int32_t InstanceId() const override { return instanceId; }
    std::string_view ViewTypeId() const override { return viewTypeId; }
    const BulletConfig* Config() const override { return config; }
    Platform::Vector2 SpawnPosition() const override { return spawnPosition; }
    float SpawnTime() const override { return spawnTime; }
    float Lifetime() const override { return lifetime; }
    float Size() const override { return size; }
    Platform::Collider* Trigger() const override { return trigger; }
    bool IsAlive() const override { return isAlive; }
    std::int32_t HitCount() const override { return static_cast<std::int32_t>(ballHits.size()); }

    /// Ricochets and trigger from the configuration and the object, spawn point and time from now; raises
    /// OnInit last.
    void Init(std::int32_t newInstanceId, std::int64_t damage, const BulletConfig* newConfig, float newLifetime) override;
    /// Raises OnBulletDestroyed, then the bullet is dead and its transform's tweens are stopped.
    void Destroy() override;

    void SetInstanceId(std::int32_t id) { instanceId = id; }
    void SetConfig(const BulletConfig* newConfig) { config = newConfig; }
    void SetValue(std::int64_t newValue) { value = newValue; }
    void SetSpawnPosition(Platform::Vector2 position) { spawnPosition = position; }
    void SetSpawnTime(float time) { spawnTime = time; }
    void SetLifetime(float seconds) { lifetime = seconds; }
    void SetSize(float newSize) { size = newSize; }
    void SetTrigger(Platform::Collider* collider) { trigger = collider; }
    void SetIsAlive(bool alive) { isAlive = alive; }
    std::int32_t RicochetsLeft() const { return ricochets; }

    /// Turns the transform about the view axis so that its up direction is `direction` (x, y).
    static void SetUpDirection(Platform::Transform& transform, Platform::Vector2 direction);

    void OnContactEnter(const Platform::Contact& contact) override;

protected:
    /// A new life hits every ball afresh.
    void ClearHits() { ballHits.clear(); }

private:
    void Ricochet(const Platform::Contact& contact);
    int WallLayer();

    std::int32_t instanceId = 0;
    const BulletConfig* config = nullptr;  // an entry of the bullets table, which lives for the run
    std::int64_t value = 0;
    Platform::Vector2 spawnPosition;
    float spawnTime = 0.0f;
    float lifetime = 0.0f;
    float size = 0.0f;
    Platform::Collider* trigger = nullptr;  // on this bullet's own object tree
    bool isAlive = false;
    // Ball model ids: pooled balls come back with new models, and a new model is a new ball to hit.
    std::vector<std::uint64_t> ballHits;
    std::int32_t ricochets = 0;
    int wallLayer = UnresolvedLayer;

    static constexpr int UnresolvedLayer = -2;
};

}  // namespace Game::Items::Weapon::Bullet
