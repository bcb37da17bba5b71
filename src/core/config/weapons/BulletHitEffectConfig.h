#pragma once

#include "src/core/config/weapons/BulletHitEffectType.h"

#include <string>

namespace Game::Items::Weapon::Bullet
{

/// One thing that happens to a bullet when it hits a ball; the text holds the effect's parameters.
struct BulletHitEffectConfig
{
    BulletHitEffectType Type = BulletHitEffectType::None;
    std::string ConfigText;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Type", self.Type, "T");
        visit("ConfigText", self.ConfigText, "C");
    }
};

}  // namespace Game::Items::Weapon::Bullet
