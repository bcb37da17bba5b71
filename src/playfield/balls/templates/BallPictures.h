#pragma once

#include "platform/render/SpriteShape.h"

#include <vector>

namespace Game::Ball
{

/// The pictures of the two ball templates, drawn from shapes at 100 pixels per world unit. Balls are
/// tilted and spin, so the normal ball's shading is concentric: it reads the same at any angle.
class BallPictures final
{
public:
    BallPictures() = delete;

    /// The disc fills its picture, so its radius in object units is DiscWidth / 200 whatever the width;
    /// the view divides 512 by the width, which keeps a level's world size fixed.
    static constexpr float DiscWidth = 512.0f;  // pixels
    static constexpr float DiscRadius = DiscWidth / 200.0f;  // object units: 2.56
    static constexpr float PowerUpWidth = 300.0f;  // pixels
    static constexpr float PowerUpRadius = PowerUpWidth / 200.0f;  // object units: 1.5
    static constexpr float ShadowWidth = 100.0f;  // pixels: one world unit at scale 1

    /// Light in the middle, a fifth darker at the edge; the view tints it with the theme's ball colour.
    static Platform::SpriteShape::Ref Disc();
    /// Untinted shading over the disc: a dark rim that parts overlapping balls, a light bevel inside it
    /// and a soft glow in the middle.
    static Platform::SpriteShape::Ref DiscGloss();
    /// A white disc fading out to its edge; the shadow tints it black and scales it into a flat ellipse.
    static Platform::SpriteShape::Ref Shadow();
    /// Four stages of the gift orb, intact to nearly broken: a violet orb tied with a gold ribbon and a
    /// star in the middle, cracking more at every stage, light bursting through the cracks at the last.
    static std::vector<Platform::SpriteShape::Ref> PowerUpStages();
};

}  // namespace Game::Ball
