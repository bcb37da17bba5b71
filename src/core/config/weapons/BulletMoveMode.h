#pragma once

#include <cstdint>

namespace Game::Items::Weapon::Bullet
{

/// Chooses a bullet's move system and the nested record its mode text parses into.
enum class BulletMoveMode : std::int32_t
{
    Directional = 0,  // DirectionalBulletModeConfig
};

}  // namespace Game::Items::Weapon::Bullet
