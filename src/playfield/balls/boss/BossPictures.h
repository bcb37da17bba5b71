#pragma once

#include "src/playfield/balls/BallType.h"

#include "platform/render/SpriteShape.h"

namespace Game::Ball::Boss
{

/// The drawn pieces of a boss, at 100 pixels per world unit, each centred on its own object. The body is a
/// disc of `BodyRadiusPixels`; what sticks out (horns, fins, spikes) lies behind it on `Back`.
class BossPictures final
{
public:
    static constexpr float BodyRadiusPixels = 160.0f;
    /// Where the eye whites sit on the `Eyes` picture, either side of its centre.
    static constexpr float EyeSpacingPixels = 58.0f;

    struct Set
    {
        Platform::SpriteShape::Ref Back;
        Platform::SpriteShape::Ref Body;
        Platform::SpriteShape::Ref Badge;  // behind the value
        Platform::SpriteShape::Ref EyeWhites;
        Platform::SpriteShape::Ref Pupils;
        Platform::SpriteShape::Ref Brows;  // drawn over the pupils: brows and lids
        Platform::SpriteShape::Ref MouthClosed;
        Platform::SpriteShape::Ref MouthOpen;
        Platform::SpriteShape::Ref HitFlash;
    };

    /// One of the three boss kinds; any other kind gets the figure eight's look.
    static Set ForKind(Ball::BallType bossType);
};

}  // namespace Game::Ball::Boss
