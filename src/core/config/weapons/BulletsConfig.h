#pragma once

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/weapons/BulletConfig.h"

#include <cstdint>
#include <vector>

namespace Game::Items::Weapon::Config
{

/// Every kind of bullet the weapons fire.
class BulletsConfig final : public ::Game::Config::RemoteConfigs
{
public:
    std::vector<Bullet::BulletConfig> BulletsConfigs = DefaultBulletsConfigs();

    /// The six built-in bullets, 1 to 6.
    static std::vector<Bullet::BulletConfig> DefaultBulletsConfigs();

    /// The first bullet with that id, or null.
    const Bullet::BulletConfig* FindBulletConfig(std::int32_t id) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("BulletsConfigs", self.BulletsConfigs, "B");
    }
};

}  // namespace Game::Items::Weapon::Config
