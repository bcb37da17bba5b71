#pragma once

#include "platform/core/Math.h"

#include <string>

namespace Game::Cannon
{

/// What sets one cannon skin apart: its paint and the decal on its hull. The shapes are the same for all.
struct CannonLook
{
    enum class Decal
    {
        Stripe,  // a bright band along the hull
        Flames,  // licks of flame running back from the front
        Star,    // a star on the hull and a crown band round the muzzle
    };

    std::string TemplateName;  // "Cannons/" + this is the template, + "Thumbnail" the store's picture
    Platform::Color Body;       // hull and turret
    Platform::Color BodyShade;  // their lower, darker side and rims
    Platform::Color Barrel;
    Platform::Color BarrelShade;
    Platform::Color Trim;  // bands, rivets and the decal
    Platform::Color Tread;
    Decal HullDecal = Decal::Stripe;
};

}  // namespace Game::Cannon
