#pragma once

#include "platform/render/SpriteShape.h"

namespace Game::Fx
{

/// The burst pictures the drops do not already have, drawn from shapes at 100 pixels per world unit
/// (before the burst objects' own scale). Each call builds a new picture; the templates share theirs.
class BurstSprites final
{
public:
    BurstSprites() = delete;

    static constexpr float HeartSize = 128.0f;
    static constexpr float SnowflakeSize = 100.0f;
    static constexpr float FrostStarSize = 90.0f;

    /// A red heart with a dark rim and a shine, the extra-life counter's icon in the world.
    static Platform::SpriteShape::Ref Heart();
    /// A six-armed ice crystal over a pale glow.
    static Platform::SpriteShape::Ref Snowflake();
    /// A four-pointed white glint with a cold halo, sprinkled among the crystals.
    static Platform::SpriteShape::Ref FrostStar();
};

}  // namespace Game::Fx
