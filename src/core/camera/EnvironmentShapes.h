#pragma once

#include "platform/render/SpriteShape.h"

namespace Game::Environment
{

/// The pictures of the environment, drawn from shapes in white (and white fading to clear) so each
/// sprite's colour paints it in the theme. Sizes are world units at 100 pixels per unit; the origin of
/// every picture is the world origin when its object sits there, so y = 0 is the floor.
class EnvironmentShapes final
{
public:
    /// Where the sky has faded fully to its top colour: the top of the play view on a 9:16 screen.
    static constexpr float SkyFadeTop = 13.0f;
    /// Every backdrop piece reaches this far either side, past the walls, the camera's shakes and wider
    /// screens.
    static constexpr float HalfWidth = 8.0f;
    static constexpr int CloudVariantCount = 3;

    static Platform::SpriteShape SkyFill();
    /// Opaque below the horizon, fading out up to SkyFadeTop: tinted with the horizon colour over SkyFill
    /// in the top colour, the two make the sky's gradient.
    static Platform::SpriteShape SkyFade();
    static Platform::SpriteShape SkyGlow();
    /// The sun (or moon) at the heart of the glow.
    static Platform::SpriteShape Sun();
    static Platform::SpriteShape FarHills();
    static Platform::SpriteShape NearHills();

    static Platform::SpriteShape GroundFill();
    /// Clear at the top soil, darkening downwards.
    static Platform::SpriteShape GroundDepth();
    static Platform::SpriteShape GroundPebbles();
    static Platform::SpriteShape GroundShadow();
    static Platform::SpriteShape GroundLip();
    static Platform::SpriteShape GroundRim();

    /// A cloud's sunlit puffs and its shaded underside, one of CloudVariantCount outlines (any int is taken
    /// round the variants). About 2 units wide at scale 1, its flat base at y = -0.35.
    static Platform::SpriteShape CloudPuffs(int variant);
    static Platform::SpriteShape CloudShade(int variant);

    /// The shark faces +x: the dorsal fin over the origin, its tail tip 1.9 units behind, both standing on
    /// y = 0, the fin 1.2 high.
    static Platform::SpriteShape SharkFin();
    /// The fin's trailing half, drawn over SharkFin.
    static Platform::SpriteShape SharkShade();
    /// The soil the fin and tail push up: low bumps on the floor, the rim's colour over the soil's, both
    /// reaching down over the ground's rim so the rim seems to bend up over them.
    static Platform::SpriteShape SharkMoundRim();
    static Platform::SpriteShape SharkMoundSoil();
};

}  // namespace Game::Environment
