#pragma once

namespace Game::Items::Weapon::Config
{

/// Refill by accuracy: the charge per hit grows with the hits of one shot.
struct HitAccuracyWeaponRefillConfig
{
    float MultiplierPerHit = 2.0f;  // base of the growth

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("MultiplierPerHit", self.MultiplierPerHit, "M");
    }
};

}  // namespace Game::Items::Weapon::Config
