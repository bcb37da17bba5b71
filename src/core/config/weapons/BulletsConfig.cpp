/*
 * Supplies the built-in bullet table and looks bullets up by id. The defaults share one recipe for
 * look, damage and speed text, and the pellet and saw entries then adjust what differs. A weapon
 * tier's BulletTypeId refers to these ids.
 */
#include "src/core/config/weapons/BulletsConfig.h"

#include <string>
#include <utility>

namespace Game::Items::Weapon::Config
{
namespace
{

using Bullet::BulletConfig;

BulletConfig MakeBullet(std::int32_t id, std::string viewId, float baseDamage, std::string moveText, bool isDestroyedOnHit)
{
    BulletConfig bullet;
    bullet.Id = id;
    bullet.ViewId = std::move(viewId);
    bullet.BaseDamage = baseDamage;
    // Only the text is replaced, so the mode stays Directional and the ricochet count stays 0
    // unless the caller changes it.
    bullet.MoveMode.ConfigText = std::move(moveText);
    if (isDestroyedOnHit)
        bullet.HitEffects.push_back({.Type = Bullet::BulletHitEffectType::Destroy, .ConfigText = ""});
    return bullet;
}

// The shotgun's pellets push what they hit and live only a moment, so the spray stays short-ranged.
BulletConfig MakeShotgunPellet(std::int32_t id, float baseDamage)
{
    // A pellet gets no hit effect, so only its lifetime ends it: 50 units per second for at most
    // 0.17 seconds is about 8.5 units.
    BulletConfig bullet = MakeBullet(id, "bullet_view_shotgun", baseDamage, "{'S':50.0}", false);
    bullet.PushForce = 0.12f;
    bullet.Lifetime = Bullet::BulletLifetimeConfig{.IsEnabled = true, .MinDuration = 0.01f, .MaxDuration = 0.17f};
    return bullet;
}

}  // namespace

std::vector<BulletConfig> BulletsConfig::DefaultBulletsConfigs()
{
    std::vector<BulletConfig> bullets;
    bullets.reserve(6);
    bullets.push_back(MakeBullet(1, "bullet_view_default", 1.0f, "{'S':30.0}", true));
    bullets.push_back(MakeBullet(2, "bullet_view_bfg", 25.0f, "{'S':25.0}", false));  // passes through balls
    bullets.push_back(MakeShotgunPellet(3, 4.0f));
    BulletConfig& saw = bullets.emplace_back(MakeBullet(4, "bullet_view_saw", 16.0f, "{'S':25.0}", true));
    saw.MoveMode.RicochetsCount = 3;
    bullets.push_back(MakeBullet(5, "bullet_view_rotary_saw", 2.0f, "{'S':25.0}", true));
    bullets.push_back(MakeShotgunPellet(6, 2.0f));
    return bullets;
}

// The pointer refers into BulletsConfigs and goes stale when that vector is reassigned or grows.
const BulletConfig* BulletsConfig::FindBulletConfig(std::int32_t id) const
{
    for (const BulletConfig& bullet : BulletsConfigs)
    {
        if (bullet.Id == id)
            return &bullet;
    }
    return nullptr;
}

}  // namespace Game::Items::Weapon::Config
