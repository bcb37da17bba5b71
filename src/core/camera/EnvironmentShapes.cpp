#include "src/core/camera/EnvironmentShapes.h"

#include "platform/core/Math.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace Game::Environment
{
namespace
{

using Platform::Color;
using Platform::SpritePrimitive;
using Platform::SpritePrimitiveKind;
using Platform::SpriteShape;
using Platform::Vector2;

constexpr float PixelsPerUnit = 100.0f;
constexpr float Deep = 30.0f;  // world units below the floor the ground reaches
constexpr float High = 40.0f;  // world units above the floor the sky reaches

Vector2 Pixels(Vector2 units) { return {units.x * PixelsPerUnit, units.y * PixelsPerUnit}; }

/// A picture centred on the origin, `halfWidth` by `halfHeight` units either way: the box the renderer
/// culls by, so it must hold every part.
SpriteShape Picture(std::string name, float halfWidth, float halfHeight)
{
    SpriteShape shape;
    shape.Name = std::move(name);
    shape.Width = 2.0f * halfWidth * PixelsPerUnit;
    shape.Height = 2.0f * halfHeight * PixelsPerUnit;
    shape.PixelsPerUnit = PixelsPerUnit;
    return shape;
}

/// A rectangle from `bottom` to `top` across the whole backdrop width.
SpritePrimitive Band(float bottom, float top, Color fill = Color::White())
{
    SpritePrimitive band;
    band.Kind = SpritePrimitiveKind::Rect;
    band.Center = Pixels({0.0f, (bottom + top) * 0.5f});
    band.Size = Pixels({2.0f * EnvironmentShapes::HalfWidth, top - bottom});
    band.Fill = fill;
    return band;
}

/// A band running from `fromColor` at its bottom to `toColor` at its top.
SpritePrimitive GradientBand(float bottom, float top, Color fromColor, Color toColor)
{
    SpritePrimitive band = Band(bottom, top, fromColor);
    band.GradientTo = toColor;
    band.Direction = Platform::GradientDirection::Vertical;
    return band;
}

SpritePrimitive Disc(Vector2 center, float radius, Color fill = Color::White())
{
    SpritePrimitive disc;
    disc.Kind = SpritePrimitiveKind::Circle;
    disc.Center = Pixels(center);
    disc.Radius = radius * PixelsPerUnit;
    disc.Fill = fill;
    return disc;
}

SpritePrimitive Capsule(Vector2 center, Vector2 size)
{
    SpritePrimitive capsule;
    capsule.Kind = SpritePrimitiveKind::Capsule;
    capsule.Center = Pixels(center);
    capsule.Size = Pixels(size);
    return capsule;
}

SpritePrimitive Polygon(std::initializer_list<Vector2> points)
{
    SpritePrimitive polygon;
    polygon.Kind = SpritePrimitiveKind::Polygon;
    for (const Vector2 point : points)
        polygon.Points.push_back(Pixels(point));
    return polygon;
}

struct Hill
{
    float X;
    float Radius;
    float Peak;  // height of its top above the floor
};

SpriteShape Hills(std::string name, std::initializer_list<Hill> hills)
{
    SpriteShape shape = Picture(std::move(name), EnvironmentShapes::HalfWidth, 6.0f);
    for (const Hill& hill : hills)
        shape.Primitives.push_back(Disc({hill.X, hill.Peak - hill.Radius}, hill.Radius));
    return shape;
}

// Cloud outlines: puffs (centre x, centre y, radius) over a flat capsule base.
struct Puff
{
    float X;
    float Y;
    float Radius;
};
struct CloudOutline
{
    std::array<Puff, 4> Puffs;
    int PuffCount;
    float BaseWidth;
};
constexpr float CloudBaseY = -0.13f;
constexpr float CloudBaseHeight = 0.44f;
constexpr CloudOutline CloudOutlines[EnvironmentShapes::CloudVariantCount] = {
    {{{{-0.6f, 0.02f, 0.4f}, {-0.08f, 0.26f, 0.54f}, {0.5f, 0.08f, 0.42f}, {}}}, 3, 1.9f},
    {{{{-0.42f, 0.06f, 0.36f}, {0.14f, 0.28f, 0.48f}, {0.6f, 0.0f, 0.3f}, {}}}, 3, 1.55f},
    {{{{-0.78f, -0.02f, 0.3f}, {-0.3f, 0.2f, 0.44f}, {0.26f, 0.32f, 0.48f}, {0.78f, 0.02f, 0.34f}}}, 4, 2.2f},
};
// The underside shows below and a little right of the puffs, as if lit from the upper left.
constexpr Vector2 CloudShadeOffset{0.05f, -0.09f};

SpriteShape Cloud(std::string name, int variant, Vector2 offset)
{
    const CloudOutline& outline = CloudOutlines[Platform::Mathf::LoopIndex(variant, EnvironmentShapes::CloudVariantCount)];
    SpriteShape shape = Picture(std::move(name), 1.4f, 1.0f);
    shape.Primitives.push_back(Capsule({offset.x, CloudBaseY + offset.y}, {outline.BaseWidth, CloudBaseHeight}));
    for (int i = 0; i < outline.PuffCount; ++i)
    {
        const Puff& puff = outline.Puffs[static_cast<std::size_t>(i)];
        shape.Primitives.push_back(Disc({puff.X + offset.x, puff.Y + offset.y}, puff.Radius));
    }
    return shape;
}

// The dorsal fin, facing +x: a convex leading edge sweeping back to the tip and a concave trailing edge,
// both quadratic curves from the base to the tip. Filled as thin convex strips between the two edges,
// since a picture's polygons must be convex.
constexpr Vector2 FinTip{-0.32f, 1.2f};
constexpr Vector2 FinFront{0.46f, 0.0f};
constexpr Vector2 FinFrontBend{0.38f, 0.88f};
constexpr Vector2 FinBack{-0.58f, 0.0f};
constexpr Vector2 FinBackBend{-0.19f, 0.45f};
constexpr int FinStrips = 10;

Vector2 Quadratic(Vector2 from, Vector2 bend, Vector2 to, float t)
{
    const float u = 1.0f - t;
    return {u * u * from.x + 2.0f * u * t * bend.x + t * t * to.x, u * u * from.y + 2.0f * u * t * bend.y + t * t * to.y};
}
Vector2 Leading(float t) { return Quadratic(FinFront, FinFrontBend, FinTip, t); }
Vector2 Trailing(float t) { return Quadratic(FinBack, FinBackBend, FinTip, t); }
Vector2 Between(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

/// Strips from the trailing edge to the line `share` of the way across to the leading edge.
void AddFinStrips(SpriteShape& shape, float share)
{
    for (int i = 0; i < FinStrips; ++i)
    {
        const float t0 = static_cast<float>(i) / FinStrips;
        const float t1 = static_cast<float>(i + 1) / FinStrips;
        const Vector2 back0 = Trailing(t0);
        const Vector2 back1 = Trailing(t1);
        shape.Primitives.push_back(Polygon({back0, Between(back0, Leading(t0), share), Between(back1, Leading(t1), share), back1}));
    }
}

constexpr Vector2 SunCenter{2.3f, 9.4f};
constexpr float TailX = -1.9f;

/// The part of a disc above `clipY`, as one convex polygon: a bump `height` high over `halfWidth` either
/// side of `centerX` at y = 0, shrunk by `inset` all round (for an inner layer).
SpritePrimitive Bump(float centerX, float halfWidth, float height, float clipY, float inset)
{
    constexpr int Steps = 16;
    const float radius = (halfWidth * halfWidth + height * height) / (2.0f * height);
    const float centerY = height - radius;
    const float inner = radius - inset;
    const float sine = Platform::Mathf::Clamp((clipY - centerY) / inner, -1.0f, 1.0f);
    const float start = std::asin(sine);
    SpritePrimitive bump;
    bump.Kind = SpritePrimitiveKind::Polygon;
    for (int i = 0; i <= Steps; ++i)
    {
        const float angle = start + (Platform::Mathf::Pi - 2.0f * start) * static_cast<float>(i) / Steps;
        bump.Points.push_back(Pixels({centerX + inner * std::cos(angle), centerY + inner * std::sin(angle)}));
    }
    return bump;
}

// The fin's mound and the tail's: centre x, half width, height.
constexpr float MoundClipY = -0.06f;  // down to the bottom of the ground's rim, which the mound bends up
constexpr float MoundRimWidth = 0.05f;
struct Mound
{
    float X;
    float HalfWidth;
    float Height;
};
constexpr Mound Mounds[] = {{-0.06f, 0.8f, 0.2f}, {TailX, 0.36f, 0.1f}};

SpriteShape MoundLayer(std::string name, float inset)
{
    SpriteShape shape = Picture(std::move(name), 2.6f, 0.5f);
    for (const Mound& mound : Mounds)
        shape.Primitives.push_back(Bump(mound.X, mound.HalfWidth, mound.Height, MoundClipY, inset));
    return shape;
}

}  // namespace

SpriteShape EnvironmentShapes::SkyFill()
{
    SpriteShape shape = Picture("EnvironmentSkyFill", HalfWidth, High);
    shape.Primitives.push_back(Band(-Deep, High));
    return shape;
}

SpriteShape EnvironmentShapes::SkyFade()
{
    SpriteShape shape = Picture("EnvironmentSkyFade", HalfWidth, High);
    shape.Primitives.push_back(Band(-Deep, 0.0f));
    shape.Primitives.push_back(GradientBand(0.0f, SkyFadeTop, Color::White(), Color::White().WithAlpha(0.0f)));
    return shape;
}

SpriteShape EnvironmentShapes::SkyGlow()
{
    // Layers of falling light, so the glow has no visible edge where one linear fade would end.
    struct Layer
    {
        float Radius;
        float Alpha;
    };
    constexpr Layer Layers[] = {{3.8f, 0.16f}, {2.6f, 0.2f}, {1.5f, 0.28f}};
    SpriteShape shape = Picture("EnvironmentSkyGlow", HalfWidth, High);
    for (const Layer& layer : Layers)
    {
        SpritePrimitive glow = Disc(SunCenter, layer.Radius, Color::White().WithAlpha(layer.Alpha));
        glow.GradientTo = Color::White().WithAlpha(0.0f);
        shape.Primitives.push_back(glow);
    }
    return shape;
}

SpriteShape EnvironmentShapes::Sun()
{
    SpriteShape shape = Picture("EnvironmentSun", HalfWidth, High);
    shape.Primitives.push_back(Disc(SunCenter, 0.8f));
    return shape;
}

SpriteShape EnvironmentShapes::FarHills()
{
    return Hills("EnvironmentFarHills",
                 {{-6.4f, 2.6f, 1.2f}, {-3.9f, 3.2f, 1.75f}, {-0.9f, 2.4f, 1.05f}, {1.7f, 3.4f, 1.6f}, {4.6f, 2.8f, 1.35f}, {7.2f, 2.4f, 1.0f}});
}

SpriteShape EnvironmentShapes::NearHills()
{
    return Hills("EnvironmentNearHills",
                 {{-5.8f, 2.4f, 0.55f}, {-2.6f, 3.0f, 0.85f}, {0.6f, 2.2f, 0.45f}, {3.3f, 2.9f, 0.8f}, {6.6f, 2.5f, 0.6f}});
}

SpriteShape EnvironmentShapes::GroundFill()
{
    SpriteShape shape = Picture("EnvironmentGroundFill", HalfWidth, Deep);
    shape.Primitives.push_back(Band(-Deep, 0.0f));
    return shape;
}

SpriteShape EnvironmentShapes::GroundDepth()
{
    constexpr float Darkest = 0.4f;  // share of black at the bottom of a tall screen's view
    SpriteShape shape = Picture("EnvironmentGroundDepth", HalfWidth, Deep);
    shape.Primitives.push_back(Band(-Deep, -7.0f, Color::White().WithAlpha(Darkest)));
    shape.Primitives.push_back(GradientBand(-7.0f, -0.3f, Color::White().WithAlpha(Darkest), Color::White().WithAlpha(0.0f)));
    return shape;
}

SpriteShape EnvironmentShapes::GroundPebbles()
{
    // Fixed places: the ground must look the same at every start and in every theme.
    struct Pebble
    {
        float X;
        float Y;
        float Width;
    };
    constexpr Pebble Pebbles[] = {
        {-3.9f, -0.75f, 0.22f}, {-1.6f, -0.95f, 0.16f}, {0.9f, -0.7f, 0.2f},  {3.4f, -1.05f, 0.26f}, {-2.7f, -1.6f, 0.3f},
        {-0.2f, -1.8f, 0.18f},  {2.2f, -1.5f, 0.14f},   {4.1f, -2.2f, 0.2f},  {-4.2f, -2.6f, 0.24f}, {-1.1f, -2.9f, 0.32f},
        {1.4f, -2.6f, 0.22f},   {3.0f, -3.4f, 0.28f},   {-3.1f, -3.9f, 0.2f}, {0.2f, -4.0f, 0.26f},  {2.3f, -4.6f, 0.18f},
        {-1.9f, -5.0f, 0.3f},   {4.0f, -5.3f, 0.24f},   {-4.0f, -5.8f, 0.2f}, {0.9f, -6.1f, 0.34f},
    };
    SpriteShape shape = Picture("EnvironmentGroundPebbles", HalfWidth, 7.0f);
    for (const Pebble& pebble : Pebbles)
        shape.Primitives.push_back(Capsule({pebble.X, pebble.Y}, {pebble.Width, pebble.Width * 0.55f}));
    return shape;
}

SpriteShape EnvironmentShapes::GroundShadow()
{
    SpriteShape shape = Picture("EnvironmentGroundShadow", HalfWidth, 1.0f);
    shape.Primitives.push_back(GradientBand(-0.5f, -0.26f, Color::White().WithAlpha(0.0f), Color::White()));
    return shape;
}

SpriteShape EnvironmentShapes::GroundLip()
{
    SpriteShape shape = Picture("EnvironmentGroundLip", HalfWidth, 1.0f);
    shape.Primitives.push_back(Band(-0.28f, 0.0f));
    return shape;
}

SpriteShape EnvironmentShapes::GroundRim()
{
    SpriteShape shape = Picture("EnvironmentGroundRim", HalfWidth, 1.0f);
    shape.Primitives.push_back(Band(-0.06f, 0.0f));
    return shape;
}

SpriteShape EnvironmentShapes::CloudPuffs(int variant) { return Cloud("EnvironmentCloudPuffs", variant, {0.0f, 0.0f}); }

SpriteShape EnvironmentShapes::CloudShade(int variant) { return Cloud("EnvironmentCloudShade", variant, CloudShadeOffset); }

SpriteShape EnvironmentShapes::SharkFin()
{
    SpriteShape shape = Picture("EnvironmentSharkFin", 2.6f, 1.4f);
    AddFinStrips(shape, 1.0f);
    // The upper lobe of the tail, swept back.
    shape.Primitives.push_back(Polygon({{TailX + 0.17f, 0.0f}, {TailX - 0.42f, 0.62f}, {TailX - 0.2f, 0.0f}}));
    return shape;
}

SpriteShape EnvironmentShapes::SharkShade()
{
    SpriteShape shape = Picture("EnvironmentSharkShade", 2.6f, 1.4f);
    AddFinStrips(shape, 0.38f);
    return shape;
}

SpriteShape EnvironmentShapes::SharkMoundRim() { return MoundLayer("EnvironmentSharkMoundRim", 0.0f); }

SpriteShape EnvironmentShapes::SharkMoundSoil() { return MoundLayer("EnvironmentSharkMoundSoil", MoundRimWidth); }

}  // namespace Game::Environment
