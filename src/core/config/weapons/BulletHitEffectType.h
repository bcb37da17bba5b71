#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Bullet
{

/// What happens to a bullet when it hits a ball.
enum class BulletHitEffectType : std::int32_t
{
    None = 0,
    Destroy = 1,  // reads no parameters
};

}  // namespace Game::Items::Weapon::Bullet
