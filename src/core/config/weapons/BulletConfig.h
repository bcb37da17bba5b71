#pragma once

#include "src/core/config/weapons/BulletHitEffectConfig.h"
#include "src/core/config/weapons/BulletLifetimeConfig.h"
#include "src/core/config/weapons/BulletMoveModeConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Items::Weapon::Bullet
{

/// One kind of bullet a weapon tier can fire.
struct BulletConfig
{
    std::int32_t Id = 0;  // WeaponTierConfig.BulletTypeId
    std::string ViewId = "bullet_view_default";  // pool key of the bullet's look
    float BaseDamage = 1.0f;                     // truncated toward zero per bullet
    float PushForce = 0.0f;                      // above 0.001 a hit pushes the ball away
    std::string DamageFormula = "{fp} * {dm}";   // carried with the record; nothing evaluates it
    std::optional<BulletLifetimeConfig> Lifetime;
    // A remote entry that leaves keys of the move mode out keeps these.
    BulletMoveModeConfig MoveMode{.Mode = BulletMoveMode::Directional, .RicochetsCount = 0, .ConfigText = "{'S':30.0}"};
    std::vector<BulletHitEffectConfig> HitEffects;  // in order; empty: the bullet flies on through balls

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Id", self.Id, "I");
        visit("ViewId", self.ViewId, "V");
        visit("BaseDamage", self.BaseDamage, "D");
        visit("PushForce", self.PushForce, "P");
        visit("DamageFormula", self.DamageFormula, "F");
        visit("Lifetime", self.Lifetime, "L");
        visit("MoveMode", self.MoveMode, "M");
        visit("HitEffects", self.HitEffects, "H");
    }
};

}  // namespace Game::Items::Weapon::Bullet
