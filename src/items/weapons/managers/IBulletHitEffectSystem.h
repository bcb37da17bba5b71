#pragma once

#include <string_view>

namespace Game::Items::Weapon::Bullet
{
class IBullet;
}
namespace Game::Bullets
{
struct BulletHitInfo;
}

namespace Game::Items::Weapon::BulletManager
{

/// What one hit effect of a bullet's table entry does when the bullet hits a ball.
class IBulletHitEffectSystem
{
public:
    virtual ~IBulletHitEffectSystem() = default;
    virtual void ProcessBullet(Bullet::IBullet& bullet, const Bullets::BulletHitInfo& hitInfo,
                               std::string_view configText) = 0;
};

}  // namespace Game::Items::Weapon::BulletManager
