#pragma once

#include "src/items/weapons/config/ConfigStorage.h"
#include "src/items/weapons/managers/IBulletMoveSystem.h"
#include "src/items/weapons/managers/Raycaster.h"
#include "src/core/config/weapons/DirectionalBulletModeConfig.h"

namespace Game::Items::Weapon::Config
{
class IConfigSource;
}

namespace Game::Items::Weapon::BulletManager
{

/// Straight flight along the bullet's up direction at the speed of its mode text, stopping at the range
/// its lifetime allows. A move long enough to jump over a ball in one frame is checked with a ray first,
/// and every ball on that path is hit in order, nearest first, as if they had touched.
class DirectionalBulletMoveSystem final : public IBulletMoveSystem
{
public:
    /// Moves of more than about 0.71 units (squared length above this) are checked with a ray.
    static constexpr float CAST_CHECK_THRESHOLD = 0.5f;

    /// `source` belongs to the bullet manager that owns this system.
    explicit DirectionalBulletMoveSystem(Config::IConfigSource& source);

    void ProcessBullet(Bullet::IBullet& bullet, float timeDelta, std::string_view configText) override;

private:
    void HitBallsOnPath(Bullet::IBullet& bullet, Platform::Vector2 origin, Platform::Vector2 direction, float distance);

    Config::ConfigStorage<Bullet::DirectionalBulletModeConfig> configs;
    Raycaster raycaster;
};

}  // namespace Game::Items::Weapon::BulletManager
