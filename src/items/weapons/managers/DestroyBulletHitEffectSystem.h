#pragma once

#include "src/items/weapons/managers/IBulletHitEffectSystem.h"

#include <cstdint>
#include <functional>

namespace Game::Items::Weapon::BulletManager
{

/// The bullet ends at the hit (a classic shot); the effect reads no parameters.
class DestroyBulletHitEffectSystem final : public IBulletHitEffectSystem
{
public:
    using DestroyBulletCallback = std::function<void(std::int32_t bulletId)>;

    explicit DestroyBulletHitEffectSystem(DestroyBulletCallback destroyBullet) : destroyBullet(std::move(destroyBullet)) {}

    void ProcessBullet(Bullet::IBullet& bullet, const Bullets::BulletHitInfo& hitInfo, std::string_view configText) override;

private:
    DestroyBulletCallback destroyBullet;
};

}  // namespace Game::Items::Weapon::BulletManager
