#pragma once

#include "src/core/config/weapons/WeaponSpreadMode.h"

namespace Game::Items::Weapon::Config
{

/// Direction and position spread of one shot. Widths at or below 0.0001 count as no spread.
struct WeaponSpreadConfig
{
    float Angle = 0.0f;            // degrees, full width of the fan around straight up
    float CenterShift = 0.0f;      // 0..1, Straight mode only: pushes each half of a shot off the centre line
    float HorizontalRange = 0.0f;  // world units, full width of the random sideways offset of the spawn point
    WeaponSpreadMode Mode = WeaponSpreadMode::Random;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Angle", self.Angle, "A");
        visit("CenterShift", self.CenterShift, "O");
        visit("HorizontalRange", self.HorizontalRange, "H");
        visit("Mode", self.Mode, "M");
    }
};

}  // namespace Game::Items::Weapon::Config
