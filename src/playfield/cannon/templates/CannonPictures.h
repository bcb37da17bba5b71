#pragma once

#include "src/playfield/cannon/templates/CannonLook.h"

#include "platform/core/Math.h"
#include "platform/render/SpriteShape.h"

#include <array>

namespace Game::Cannon
{

/// The pictures of a cannon skin, drawn from shapes at 100 pixels per world unit. Every part is centred on
/// its object except the muzzle flash, which grows up from its base. The cannon's origin is the middle of
/// its treads on the floor. The break-up pieces show the same pictures as the sprites they stand in for.
class CannonPictures final
{
public:
    CannonPictures() = delete;

    static constexpr int WheelCount = 4;

    // Where the parts sit, in world units from the cannon's origin.
    static constexpr Platform::Vector3 TreadsPosition{0.0f, 0.215f, 0.0f};
    static constexpr Platform::Vector3 HullPosition{0.0f, 0.51f, 0.0f};
    static constexpr Platform::Vector3 TurretPosition{0.0f, 0.64f, 0.0f};
    static constexpr Platform::Vector3 BarrelPosition{0.0f, 1.23f, 0.0f};  // at rest; firing kicks it down
    static constexpr Platform::Vector3 FlashPosition{0.0f, 0.43f, 0.0f};  // on the barrel: its muzzle
    static constexpr Platform::Vector3 BulletAnchorPosition{0.0f, 1.69f, 0.0f};
    static constexpr Platform::Vector3 ShadowPosition{0.0f, 0.02f, 0.0f};
    static constexpr Platform::Vector3 ShadowScale{1.7f, 0.28f, 1.0f};
    /// The wheels' x inside the treads, in world units; they sit on the treads' centre line.
    static constexpr std::array<float, WheelCount> WheelX{-0.45f, -0.15f, 0.15f, 0.45f};
    static constexpr float WheelRadius = 0.13f;  // world units
    /// The links' path round the band: half circles of this radius joined by straights of this length.
    static constexpr float TreadLinkRadius = 0.19f;
    static constexpr float TreadLinkDistance = 0.94f;
    static constexpr int TreadLinkCount = 26;
    /// Where the guns' muzzles are, above the gun's centre (the barrel's is the bullet anchor).
    static constexpr float GunMuzzleHeight = 0.42f;
    static constexpr Platform::Vector3 ShieldPosition{0.0f, 0.9f, 0.0f};
    static constexpr float ShieldRadius = 0.92f;  // world units

    struct Set
    {
        Platform::SpriteShape::Ref Shadow;
        Platform::SpriteShape::Ref Treads;  // with its grousers painted on
        Platform::SpriteShape::Ref TreadBand;
        Platform::SpriteShape::Ref TreadLink;
        Platform::SpriteShape::Ref Wheel;
        Platform::SpriteShape::Ref Hull;
        Platform::SpriteShape::Ref Turret;
        Platform::SpriteShape::Ref Barrel;
        Platform::SpriteShape::Ref Flash;
        Platform::SpriteShape::Ref Minigun;
        Platform::SpriteShape::Ref Bfg;
        Platform::SpriteShape::Ref Shotgun;
        Platform::SpriteShape::Ref SawLauncher;
        Platform::SpriteShape::Ref ShieldShell;  // white: its material colours it
        /// The whole cannon in one picture for the store, named TemplateName + "Thumbnail".
        Platform::SpriteShape::Ref Thumbnail;
    };

    static Set ForLook(const CannonLook& look);
};

}  // namespace Game::Cannon
