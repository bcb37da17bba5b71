#pragma once

#include "platform/core/Math.h"

namespace Game
{
class ThemeInfo;
}

namespace Game::Environment
{

/// What each painted piece of the environment stands for; its colour comes from the palette.
enum class EnvironmentColorRole
{
    SkyTop,        // the sky at and above the top of the play view
    SkyBottom,     // the sky at the horizon, faded over SkyTop
    SkyGlow,       // a soft light high in the sky
    Sun,           // the sun or moon within it
    FarHills,
    NearHills,
    Cloud,
    CloudShade,    // the underside of a cloud
    SharkFin,
    SharkShade,    // the fin's trailing half
    Ground,        // the floor the balls bounce on, and everything below it
    GroundDepth,   // darkens the ground with depth
    GroundPebbles,
    GroundShadow,  // under the top soil
    GroundLip,     // the top soil band
    GroundRim,     // the bright edge at y = 0
};

/// Every colour of the environment, worked out from the theme's three: the sky's top and bottom and the
/// ground. The in-between pieces (hills, clouds, the fin) take colours between those, so they sit in the
/// theme's light, and keep enough contrast with what lies behind them to stay visible on dark and on
/// pale themes alike.
struct EnvironmentPalette
{
    Platform::Color SkyTop;
    Platform::Color SkyBottom;
    Platform::Color SkyGlow;
    Platform::Color Sun;
    Platform::Color FarHills;
    Platform::Color NearHills;
    Platform::Color Cloud;
    Platform::Color CloudShade;
    Platform::Color SharkFin;
    Platform::Color SharkShade;
    Platform::Color Ground;
    Platform::Color GroundDepth;
    Platform::Color GroundPebbles;
    Platform::Color GroundShadow;
    Platform::Color GroundLip;
    Platform::Color GroundRim;

    /// The three colours are taken opaque: a see-through sky would show the camera's clear colour.
    static EnvironmentPalette FromColors(Platform::Color skyTop, Platform::Color skyBottom, Platform::Color ground);
    static EnvironmentPalette FromTheme(const ThemeInfo& theme);
    /// A summer sky over a meadow: what an environment shows before any theme paints it.
    static EnvironmentPalette Default();

    Platform::Color Of(EnvironmentColorRole role) const;

    /// Relative brightness, 0 (black) to 1 (white), as the eye weighs the channels.
    static float Luminance(Platform::Color color);
};

}  // namespace Game::Environment
