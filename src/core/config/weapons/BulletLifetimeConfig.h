#pragma once

namespace Game::Items::Weapon::Bullet
{

/// A limited life, drawn uniformly between the two durations for each bullet.
struct BulletLifetimeConfig
{
    bool IsEnabled = false;
    float MinDuration = 0.0f;  // seconds
    float MaxDuration = 0.0f;  // seconds

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("IsEnabled", self.IsEnabled, "E");
        visit("MinDuration", self.MinDuration, "S");
        visit("MaxDuration", self.MaxDuration, "F");
    }
};

}  // namespace Game::Items::Weapon::Bullet
