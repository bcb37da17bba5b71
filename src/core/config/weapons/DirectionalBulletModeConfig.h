#pragma once

namespace Game::Items::Weapon::Bullet
{

/// Parameters of straight movement, parsed from a move mode's text.
struct DirectionalBulletModeConfig
{
    float Speed = 1.0f;  // world units per second

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Speed", self.Speed, "S");
    }
};

}  // namespace Game::Items::Weapon::Bullet
