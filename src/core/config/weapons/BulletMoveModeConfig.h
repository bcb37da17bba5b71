#pragma once

#include "src/core/config/weapons/BulletMoveMode.h"

#include <cstdint>
#include <string>

namespace Game::Items::Weapon::Bullet
{

/// How a bullet moves. The text is nested JSON of the mode's own record (DirectionalBulletModeConfig).
struct BulletMoveModeConfig
{
    BulletMoveMode Mode = BulletMoveMode::Directional;
    std::int32_t RicochetsCount = 0;  // bounces off the side walls
    std::string ConfigText;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Mode", self.Mode, "M");
        visit("RicochetsCount", self.RicochetsCount, "R");
        visit("ConfigText", self.ConfigText, "C");
    }
};

}  // namespace Game::Items::Weapon::Bullet
