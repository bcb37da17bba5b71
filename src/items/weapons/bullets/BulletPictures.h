#pragma once

#include "platform/render/SpriteShape.h"

namespace Game::Items::Weapon::Bullet
{

/// The bullets' pictures, drawn from shapes. Bullet pictures are small, so they are drawn at 400 picture
/// pixels per world unit (before the bullet's own scale) to keep their numbers readable.
class BulletPictures final
{
public:
    static constexpr float PixelsPerUnit = 400.0f;

    /// The classic bullet's value-coloured part: a soft glow around a capsule, both white so that the
    /// value colour tints them.
    static Platform::SpriteShape::Ref ClassicBody();
    /// The white-hot streak along its middle, never tinted.
    static Platform::SpriteShape::Ref ClassicCore();
    static Platform::SpriteShape::Ref BoostedBody();
    static Platform::SpriteShape::Ref BoostedCore();
    /// The boosted bullet's fiery halo, drawn behind the value colour and stretched along the flight.
    static Platform::SpriteShape::Ref BoostedHeat();

    // The configurable weapons' looks.
    static Platform::SpriteShape::Ref PlasmaOrb();
    static Platform::SpriteShape::Ref Pellet();
    static Platform::SpriteShape::Ref SawBlade(const Platform::Color& blade, const Platform::Color& hub);
};

}  // namespace Game::Items::Weapon::Bullet
