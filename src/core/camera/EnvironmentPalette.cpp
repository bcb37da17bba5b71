#include "src/core/camera/EnvironmentPalette.h"

#include "src/core/config/ThemeInfo.h"

#include <cmath>

namespace Game::Environment
{
namespace
{

using Platform::Color;

Color Opaque(Color color)
{
    return {Platform::Mathf::Clamp01(color.r), Platform::Mathf::Clamp01(color.g), Platform::Mathf::Clamp01(color.b), 1.0f};
}

Color Mix(Color from, Color to, float t) { return Opaque(Color::Lerp(from, to, t)); }
Color Lighter(Color color, float t) { return Mix(color, Color::White(), t); }
Color Darker(Color color, float t) { return Mix(color, Color::Black(), t); }

/// Pushes `color` away from `behind` (darker in front of a light colour, lighter in front of a dark one)
/// until their brightness differs by at least `minimum`, so a piece never vanishes into its backdrop.
Color Apart(Color color, Color behind, float minimum)
{
    const float backdrop = EnvironmentPalette::Luminance(behind);
    for (int step = 0; step < 12 && std::abs(EnvironmentPalette::Luminance(color) - backdrop) < minimum; ++step)
        color = backdrop > 0.5f ? Darker(color, 0.12f) : Lighter(color, 0.12f);
    return color;
}

// A shark's slate blue-grey, before the theme's light is mixed in.
constexpr Color Slate{0.27f, 0.33f, 0.41f, 1.0f};

}  // namespace

float EnvironmentPalette::Luminance(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; }

EnvironmentPalette EnvironmentPalette::FromColors(Color skyTop, Color skyBottom, Color ground)
{
    skyTop = Opaque(skyTop);
    skyBottom = Opaque(skyBottom);
    ground = Opaque(ground);
    const Color skyMiddle = Mix(skyTop, skyBottom, 0.5f);
    const bool brightSky = Luminance(skyMiddle) > 0.5f;
    const bool darkGround = Luminance(ground) < 0.2f;

    EnvironmentPalette palette;
    palette.SkyTop = skyTop;
    palette.SkyBottom = skyBottom;
    palette.SkyGlow = Lighter(Mix(skyBottom, skyTop, 0.3f), 0.55f);
    palette.Sun = Lighter(palette.SkyGlow, 0.45f);
    // Hills fade towards the sky with distance.
    palette.FarHills = Apart(Mix(skyBottom, ground, 0.3f), skyBottom, 0.03f);
    palette.NearHills = Apart(Mix(skyBottom, ground, 0.55f), palette.FarHills, 0.03f);
    // Bright clouds on a day sky; on a night sky only a haze a little lighter than the sky.
    palette.Cloud = Apart(Lighter(skyMiddle, brightSky ? 0.85f : 0.2f), skyMiddle, 0.05f);
    palette.CloudShade = Apart(Mix(palette.Cloud, skyMiddle, 0.4f), palette.Cloud, 0.03f);
    palette.SharkFin = Apart(Mix(Slate, skyTop, 0.2f), palette.NearHills, 0.18f);
    palette.SharkShade = Luminance(palette.SharkFin) < 0.12f ? Lighter(palette.SharkFin, 0.12f) : Darker(palette.SharkFin, 0.25f);
    palette.Ground = ground;
    palette.GroundDepth = Color::Black();  // the depth pieces carry their own fading alpha
    palette.GroundPebbles = darkGround ? Lighter(ground, 0.12f) : Darker(ground, 0.14f);
    palette.GroundShadow = darkGround ? Lighter(ground, 0.08f) : Darker(ground, 0.22f);
    palette.GroundLip = Lighter(ground, 0.18f);
    palette.GroundRim = Lighter(ground, 0.45f);
    return palette;
}

EnvironmentPalette EnvironmentPalette::FromTheme(const ThemeInfo& theme)
{
    return FromColors(theme.BackgroundTopColor, theme.BackgroundBottomColor, theme.GroundColor);
}

EnvironmentPalette EnvironmentPalette::Default()
{
    return FromColors({0.529f, 0.808f, 0.922f, 1.0f}, {0.902f, 0.957f, 0.843f, 1.0f}, {0.427f, 0.545f, 0.227f, 1.0f});
}

Color EnvironmentPalette::Of(EnvironmentColorRole role) const
{
    switch (role)
    {
    case EnvironmentColorRole::SkyTop: return SkyTop;
    case EnvironmentColorRole::SkyBottom: return SkyBottom;
    case EnvironmentColorRole::SkyGlow: return SkyGlow;
    case EnvironmentColorRole::Sun: return Sun;
    case EnvironmentColorRole::FarHills: return FarHills;
    case EnvironmentColorRole::NearHills: return NearHills;
    case EnvironmentColorRole::Cloud: return Cloud;
    case EnvironmentColorRole::CloudShade: return CloudShade;
    case EnvironmentColorRole::SharkFin: return SharkFin;
    case EnvironmentColorRole::SharkShade: return SharkShade;
    case EnvironmentColorRole::Ground: return Ground;
    case EnvironmentColorRole::GroundDepth: return GroundDepth;
    case EnvironmentColorRole::GroundPebbles: return GroundPebbles;
    case EnvironmentColorRole::GroundShadow: return GroundShadow;
    case EnvironmentColorRole::GroundLip: return GroundLip;
    case EnvironmentColorRole::GroundRim: return GroundRim;
    }
    return Color::White();
}

}  // namespace Game::Environment
