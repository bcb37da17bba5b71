/*
 * Ends a bullet on its hit by handing its id to the callback supplied at construction.
 */
#include "src/items/weapons/managers/DestroyBulletHitEffectSystem.h"

#include "src/playfield/balls/contacts/IBullet.h"

namespace Game::Items::Weapon::BulletManager
{

void DestroyBulletHitEffectSystem::ProcessBullet(Bullet::IBullet& bullet, const Bullets::BulletHitInfo&, std::string_view)
{
    // Calling an empty std::function throws, so without a callback the hit changes nothing here.
    if (destroyBullet)
        destroyBullet(bullet.InstanceId());
}

}  // namespace Game::Items::Weapon::BulletManager
