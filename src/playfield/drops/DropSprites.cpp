/*
 * Draws the pictures of the drops in code, as ordered lists of coloured circles, polygons,
 * capsules and similar shapes. Each DropSprites method makes its own local Picture, adds shapes to
 * it directly or through the Draw helpers, and ends with Build, which hands out a read-only shape.
 * Shapes are listed from back to front, so an outline comes before its fill and a shine comes
 * last. The helpers share one piece of state, the picture's current placement, and whoever changes
 * it must put it back before drawing at full size again. Nothing is cached here: a second call
 * builds the picture again.
 */
#include "src/playfield/drops/DropSprites.h"

#include "platform/core/Math.h"
#include "platform/render/SpritePrimitive.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace Game::Drops
{
namespace
{

using Platform::Color;
using Platform::SpritePrimitive;
using Platform::SpritePrimitiveKind;
using Platform::Vector2;

// Equal red, green and blue, so the result has no hue; opaque unless an alpha is given.
constexpr Color Grey(float level, float alpha = 1.0f) { return {level, level, level, alpha}; }

/// Shapes in picture pixels (origin at the centre, y up), placed through an offset and a scale so that one
/// drawing (a coin) can be repeated smaller elsewhere in the picture (a pile of coins).
class Picture final
{
public:
    // The canvas size is stored as given; Place affects only the shapes added later, not the width
    // and height.
    Picture(std::string name, float width, float height)
    {
        m_shape.Name = std::move(name);
        m_shape.Width = width;
        m_shape.Height = height;
    }

    // Replaces the previous placement instead of adding to it, so two calls in a row do not
    // accumulate. Shapes already added keep the position and size they were mapped with.
    Picture& Place(Vector2 offset, float scale)
    {
        m_offset = offset;
        m_scale = scale;
        return *this;
    }

    Picture& Circle(Vector2 centre, float radius, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Circle, fill);
        p.Center = Map(centre);
        p.Radius = radius * m_scale;
        return *this;
    }
    /// `inner` at the centre, `outer` at the edge.
    Picture& Glow(Vector2 centre, float radius, Color inner, Color outer)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Circle, inner);
        p.Center = Map(centre);
        p.Radius = radius * m_scale;
        p.GradientTo = outer;
        return *this;
    }
    // The thickness shrinks with the placement just like the radius: at scale 0.3 the 3.5 pixel
    // ring of a coin becomes 1.05 pixels, which keeps small coins in proportion.
    Picture& Ring(Vector2 centre, float radius, float thickness, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Ring, fill);
        p.Center = Map(centre);
        p.Radius = radius * m_scale;
        p.Thickness = thickness * m_scale;
        return *this;
    }
    Picture& Rect(Vector2 centre, Vector2 size, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Rect, fill);
        p.Center = Map(centre);
        p.Size = size * m_scale;
        return *this;
    }
    // The corner radius goes into the same Radius field that circles use; it is scaled too, so the
    // corners keep their shape in a smaller copy.
    Picture& Rounded(Vector2 centre, Vector2 size, float corner, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::RoundedRect, fill);
        p.Center = Map(centre);
        p.Size = size * m_scale;
        p.Radius = corner * m_scale;
        return *this;
    }
    Picture& Capsule(Vector2 centre, Vector2 size, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Capsule, fill);
        p.Center = Map(centre);
        p.Size = size * m_scale;
        return *this;
    }
    /// Convex, in order.
    Picture& Polygon(std::initializer_list<Vector2> points, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Polygon, fill);
        for (Vector2 point : points)
            p.Points.push_back(Map(point));
        return *this;
    }
    Picture& Line(Vector2 from, Vector2 to, float thickness, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Line, fill);
        // The two ends are stored as mapped points, so Center and Size stay at their defaults for
        // a line.
        p.Points = {Map(from), Map(to)};
        p.Thickness = thickness * m_scale;
        return *this;
    }

    // Moves the shape out, so the Picture is spent afterwards: call this once, as the last step.
    Platform::SpriteShape::Ref Build() { return std::make_shared<const Platform::SpriteShape>(std::move(m_shape)); }

private:
    // The one place where shapes enter the list. Callers get a reference into that list and must
    // finish with it before the next Add, because growing the list may move its elements.
    SpritePrimitive& Add(SpritePrimitiveKind kind, Color fill)
    {
        SpritePrimitive& p = m_shape.Primitives.emplace_back();
        p.Kind = kind;
        p.Fill = fill;
        return p;
    }
    // Scale first, then offset: with offset (14, 12) and scale 0.82 the point (0, -4) lands at
    // (14, 8.72). Sizes, radii and thicknesses are multiplied by the scale alone, without the
    // offset.
    Vector2 Map(Vector2 point) const { return m_offset + point * m_scale; }

    Platform::SpriteShape m_shape;
    // The current placement. A new Picture starts at full size, which is why the single-coin and
    // gem pictures never call Place.
    Vector2 m_offset;
    float m_scale = 1.0f;
};

/// A gold coin of radius 60 at the picture's current placement: a dark lower edge for thickness, the rim,
/// a warm face with an engraved ring and a lozenge, and a white shine at the upper left.
void DrawCoin(Picture& p)
{
    // The dark disc sits 4 pixels lower than the rim disc of the same radius, so only a crescent
    // of it shows below, down to y = -64. The next two discs, 60 and 56, leave a 4 pixel rim.
    // Everything after that lies on the face and must stay behind them in the list.
    p.Circle({0, -4}, 60, Color::FromRgb(0x8A5A00))
        .Circle({0, 0}, 60, Color::FromRgb(0xE0A000))
        .Circle({0, 0}, 56, Color::FromRgb(0xF6C32A))
        .Glow({-6, 6}, 48, Color::FromRgb(0xFFF3B0), Color::FromRgb(0xF2B200))
        .Ring({0, 0}, 42, 3.5f, Color::FromRgb(0xD08E00))
        .Polygon({{0, 24}, {15, 0}, {0, -24}, {-15, 0}}, Color::FromRgb(0xE09A00))
        .Polygon({{0, 17}, {9, 0}, {0, -17}, {-9, 0}}, Color::FromRgb(0xFFDB55))
        .Polygon({{-40, 26}, {-30, 38}, {-8, 18}, {-16, 8}}, Color::White().WithAlpha(0.25f))
        .Circle({-26, 28}, 9, Color::White().WithAlpha(0.9f))
        .Circle({-38, 12}, 4.5f, Color::White().WithAlpha(0.7f));
}

// A four-pointed star is not convex, so it is made of two crossing rhombi, one tall and one wide.
// Each is 0.22 of `size` wide from its middle: a size of 14 gives arms 14 long and about 3 to
// either side. With a translucent colour the crossing is covered twice.
void DrawSparkle(Picture& p, Vector2 centre, float size, Color color)
{
    p.Polygon({{centre.x, centre.y + size}, {centre.x + size * 0.22f, centre.y}, {centre.x, centre.y - size},
               {centre.x - size * 0.22f, centre.y}},
              color)
        .Polygon({{centre.x - size, centre.y}, {centre.x, centre.y - size * 0.22f}, {centre.x + size, centre.y},
                  {centre.x, centre.y + size * 0.22f}},
                 color);
}

// The callers fill this with named initialisers, which C++ requires in declaration order, so
// reordering the members means reordering those too.
struct GemColors
{
    Color Outline, Table, CrownLeft, CrownMiddle, CrownRight, PavilionLeft, PavilionMiddle, PavilionRight, Shine;
};

/// A brilliant cut seen from the side: a table and three crown facets above the girdle, three pavilion
/// facets narrowing to the point below.
void DrawGem(Picture& p, const GemColors& c)
{
    // The facets share these three heights, so neighbouring facets meet without gaps; moving one
    // height moves every facet that touches it.
    constexpr float girdle = 10.0f;
    constexpr float top = 40.0f;
    constexpr float point = -56.0f;
    // The outline is one pentagon behind all facets, reaching 6 pixels beyond them at the top and
    // sides and 9 below the point. CrownMiddle and Shine come last because they lie over other
    // facets: the first is a streak crossing from the table into the left crown facet, and both
    // callers pass them translucent.
    p.Polygon({{-30, top + 6}, {30, top + 6}, {64, girdle + 2}, {0, point - 9}, {-64, girdle + 2}}, c.Outline)
        .Polygon({{-28, top}, {28, top}, {12, girdle}, {-12, girdle}}, c.Table)
        .Polygon({{-28, top}, {-12, girdle}, {-58, girdle}}, c.CrownLeft)
        .Polygon({{28, top}, {58, girdle}, {12, girdle}}, c.CrownRight)
        .Polygon({{-12, girdle}, {12, girdle}, {0, point}}, c.PavilionMiddle)
        .Polygon({{-58, girdle}, {-12, girdle}, {0, point}}, c.PavilionLeft)
        .Polygon({{12, girdle}, {58, girdle}, {0, point}}, c.PavilionRight)
        .Polygon({{-20, top - 3}, {-8, top - 3}, {-16, girdle + 4}, {-24, girdle + 4}}, c.CrownMiddle)
        .Polygon({{-40, girdle - 2}, {-30, girdle - 2}, {-6, point + 18}}, c.Shine);
}

// StyleOf fills this by position, so the order of the members matters. Highlight is used three
// times in a power-up picture: for the halo, the sheen along the top and the edge of the round
// badge.
struct CapsuleStyle
{
    Color Outline, Body, Highlight, Emblem;
};

CapsuleStyle StyleOf(PowerUps::PowerUpType type)
{
    using PowerUps::PowerUpType;
    // There is no default case, which lets a compiler warn about a type left out. A value without
    // a case falls through to the grey style below.
    switch (type)
    {
    case PowerUpType::CoinPack:
        return {Color::FromRgb(0x8A5A00), Color::FromRgb(0xFFB300), Color::FromRgb(0xFFE082), Color::FromRgb(0xB27300)};
    case PowerUpType::ExtraCannon:
        return {Color::FromRgb(0x1B5E20), Color::FromRgb(0x43A047), Color::FromRgb(0xA5D6A7), Color::FromRgb(0x1B5E20)};
    case PowerUpType::GhostCannon:
        return {Color::FromRgb(0x311B92), Color::FromRgb(0x7E57C2), Color::FromRgb(0xD1C4E9), Color::FromRgb(0x4527A0)};
    case PowerUpType::Freeze:
        return {Color::FromRgb(0x01579B), Color::FromRgb(0x29B6F6), Color::FromRgb(0xE1F5FE), Color::FromRgb(0x0277BD)};
    case PowerUpType::SplitBullets:
        return {Color::FromRgb(0xBF360C), Color::FromRgb(0xFF7043), Color::FromRgb(0xFFCCBC), Color::FromRgb(0xD84315)};
    case PowerUpType::WeaponSpeedUp:
        return {Color::FromRgb(0xB71C1C), Color::FromRgb(0xE53935), Color::FromRgb(0xFFCDD2), Color::FromRgb(0xC62828)};
    }
    return {Grey(0.2f), Grey(0.6f), Grey(0.9f), Grey(0.3f)};
}

// Draws inside the white badge of radius 30 at the centre, so the points stay within that
// distance. A type without a case leaves the badge empty. Expects full-size placement on entry and
// leaves it so.
void DrawEmblem(Picture& p, PowerUps::PowerUpType type, Color ink)
{
    using PowerUps::PowerUpType;
    switch (type)
    {
    case PowerUpType::CoinPack:
        // At scale 0.3 a coin has a radius of 18, so both fit the badge although they are off
        // centre. Coins bring their own colours; `ink` is not used here.
        p.Place({-5, -3}, 0.3f);
        DrawCoin(p);
        p.Place({6, 5}, 0.3f);
        DrawCoin(p);
        // Back to full size, because PowerUp adds its shine after the emblem. Without this, the
        // shine at (-58, 20) would land near (-11, 11) with a radius of 1.8 instead of 6.
        p.Place({}, 1.0f);
        break;
    case PowerUpType::ExtraCannon:
        p.Rounded({7, 6}, {30, 10}, 4, ink)
            .Circle({-5, -2}, 12, ink)
            .Rect({-5, -14}, {30, 6}, ink)
            .Polygon({{17, 0}, {25, 0}, {25, 12}, {17, 12}}, ink)
            .Rect({0, 20}, {8, 4}, ink);
        break;
    case PowerUpType::GhostCannon:
        // Head and body are both 28 wide, so they join smoothly. The three small circles span the
        // same -14 to 14 and make the wavy hem; the white eyes follow so that they lie on top.
        p.Circle({0, 6}, 14, ink)
            .Rect({0, -4}, {28, 20}, ink)
            .Circle({-9, -14}, 5, ink)
            .Circle({0, -14}, 5, ink)
            .Circle({9, -14}, 5, ink)
            .Circle({-5, 6}, 3.5f, Color::White())
            .Circle({5, 6}, 3.5f, Color::White());
        break;
    case PowerUpType::Freeze:
        // Each line runs through the centre to the opposite side, so three lines give six arms.
        // The knobs below need all six angles, since each circle covers one end.
        for (float angle : {90.0f, 30.0f, -30.0f})
            p.Line(Vector2::FromPolar(18, angle), Vector2::FromPolar(18, angle + 180.0f), 4, ink);
        for (float angle : {90.0f, 30.0f, -30.0f, 150.0f, 210.0f, 270.0f})
            p.Circle(Vector2::FromPolar(18, angle), 3.5f, ink);
        p.Circle({0, 0}, 5, ink);
        break;
    case PowerUpType::SplitBullets:
        // Three shots fanning out of one muzzle.
        for (float angle : {55.0f, 90.0f, 125.0f})
        {
            const Vector2 muzzle{0, -16};
            // Angles are in degrees, with 90 pointing up. Each trail ends 26 from the muzzle while
            // its shot, centred at 30 with radius 5.5, begins at 24.5, so the two overlap and no
            // gap shows.
            p.Line(muzzle + Vector2::FromPolar(6, angle), muzzle + Vector2::FromPolar(26, angle), 4, ink);
            p.Circle(muzzle + Vector2::FromPolar(30, angle), 5.5f, ink);
        }
        p.Circle({0, -16}, 5, ink);
        break;
    case PowerUpType::WeaponSpeedUp:
        // A lightning bolt is not convex, so it is split into two triangles. The second is the
        // first turned half a circle about the centre, and they overlap between y = -2 and y = 2.
        p.Polygon({{4, 22}, {-12, -2}, {2, -2}}, ink).Polygon({{-2, 2}, {12, 2}, {-4, -22}}, ink);
        break;
    }
}

}  // namespace

Platform::SpriteShape::Ref DropSprites::Coin1()
{
    Picture p("DropCoin1", CoinSize, CoinSize);
    DrawCoin(p);
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::Coin2()
{
    Picture p("DropCoin2", CoinSize, CoinSize);
    // The back coin goes first and the front one partly covers it. At 0.82 the radius is 49.2, so
    // the pair reaches about 63 pixels from the centre along each axis, close to the 64 of the
    // single coin.
    p.Place({14, 12}, 0.82f);
    DrawCoin(p);
    p.Place({-12, -10}, 0.82f);
    DrawCoin(p);
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::Coin5()
{
    Picture p("DropCoin5", CoinSize, CoinSize);
    // Three coins at 0.68: the two lower ones first, then the upper one over them. The pile spans
    // about 63 pixels to each side, so it fits the same canvas as one full coin.
    for (Vector2 at : {Vector2{-22, -18}, Vector2{22, -18}, Vector2{0, 18}})
    {
        p.Place(at, 0.68f);
        DrawCoin(p);
    }
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::Coin10()
{
    Picture p("DropCoin10", CoinSize, CoinSize);
    for (Vector2 at : {Vector2{-26, -22}, Vector2{26, -22}, Vector2{-14, 18}, Vector2{16, 14}})
    {
        p.Place(at, 0.62f);
        DrawCoin(p);
    }
    // The sparkle is meant in full picture pixels. Under the last coin's placement it would shrink
    // from 14 to about 8.7 and slide towards the centre of that coin.
    p.Place({}, 1.0f);
    DrawSparkle(p, {40, 44}, 14, Color::White());
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::Gem()
{
    Picture p("DropGem", GemSize, GemSize);
    // Greys and white only, so the picture carries no hue of its own. Light comes from the left:
    // the pavilion facets darken from 0.8 through 0.66 to 0.52.
    DrawGem(p, {.Outline = Grey(0.3f),
                .Table = Grey(0.98f),
                .CrownLeft = Grey(0.86f),
                .CrownMiddle = Color::White().WithAlpha(0.8f),
                .CrownRight = Grey(0.72f),
                .PavilionLeft = Grey(0.8f),
                .PavilionMiddle = Grey(0.66f),
                .PavilionRight = Grey(0.52f),
                .Shine = Color::White().WithAlpha(0.7f)});
    DrawSparkle(p, {38, 38}, 12, Color::White());
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::Diamond()
{
    Picture p("DropDiamond", DiamondSize, DiamondSize);
    // The halo goes first so that the gem covers its middle. Both ends use the same blue and only
    // the alpha falls to zero, so the edge fades without a change of hue.
    p.Glow({0, 0}, 68, Color::FromRgb(0x80D8FF, 0.45f), Color::FromRgb(0x80D8FF, 0.0f));
    DrawGem(p, {.Outline = Color::FromRgb(0x0D3F7A),
                .Table = Color::FromRgb(0xC9F1FF),
                .CrownLeft = Color::FromRgb(0x7FD3FF),
                .CrownMiddle = Color::White().WithAlpha(0.75f),
                .CrownRight = Color::FromRgb(0x3C9BE8),
                .PavilionLeft = Color::FromRgb(0x4FB4F5),
                .PavilionMiddle = Color::FromRgb(0x2A7FD6),
                .PavilionRight = Color::FromRgb(0x1B5DB0),
                .Shine = Color::White().WithAlpha(0.65f)});
    DrawSparkle(p, {40, 42}, 15, Color::White());
    DrawSparkle(p, {-46, -20}, 7, Color::White().WithAlpha(0.8f));
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::Cup()
{
    const Color outline = Color::FromRgb(0x7A4A00);
    const Color gold = Color::FromRgb(0xFFC933);
    const Color shade = Color::FromRgb(0xE59A00);
    Picture p("DropCup", CupSize, CupSize);
    // Handles behind the bowl, then the bowl with its shaded right half, the rim, stem and base.
    p.Ring({-40, 30}, 22, 12, outline)
        .Ring({40, 30}, 22, 12, outline)
        .Ring({-40, 30}, 19, 6, gold)
        .Ring({40, 30}, 19, 6, gold)
        .Polygon({{-50, 58}, {50, 58}, {46, 28}, {32, 6}, {12, -6}, {-12, -6}, {-32, 6}, {-46, 28}}, outline)
        .Polygon({{-45, 54}, {45, 54}, {41, 28}, {28, 9}, {10, -2}, {-10, -2}, {-28, 9}, {-41, 28}}, gold)
        .Polygon({{6, 54}, {45, 54}, {41, 28}, {28, 9}, {10, -2}, {6, -2}}, shade)
        .Rounded({0, 56}, {104, 14}, 6, outline)
        .Rounded({0, 56}, {98, 8}, 4, Color::FromRgb(0xFFE07A))
        .Rect({0, -18}, {18, 28}, outline)
        .Rect({0, -18}, {10, 28}, gold)
        .Circle({0, -8}, 10, outline)
        .Circle({0, -8}, 7, gold)
        .Rounded({0, -36}, {58, 14}, 5, outline)
        .Rounded({0, -36}, {52, 8}, 3, gold)
        .Rounded({0, -52}, {80, 20}, 6, outline)
        .Rounded({0, -52}, {74, 14}, 4, shade)
        .Rect({0, -50}, {74, 4}, Color::FromRgb(0xFFD54F));
    // A star embossed on the bowl and a streak of light down its left side.
    for (int i = 0; i < 5; ++i)
    {
        // Five kites, 72 degrees apart, starting straight up. Each takes its inner corners at 36
        // degrees to either side: the first has its tip at 90 and corners at 54 and 126, and the
        // next, at 162, shares the corner at 126. Splitting the star this way keeps each polygon
        // convex.
        const float tip = 90.0f + 72.0f * static_cast<float>(i);
        p.Polygon({{0, 26}, Vector2{0, 26} + Vector2::FromPolar(6, tip - 36.0f), Vector2{0, 26} + Vector2::FromPolar(15, tip),
                   Vector2{0, 26} + Vector2::FromPolar(6, tip + 36.0f)},
                  Color::FromRgb(0xFFF3C4));
    }
    p.Polygon({{-36, 48}, {-26, 48}, {-18, 14}, {-24, 12}}, Color::White().WithAlpha(0.55f));
    DrawSparkle(p, {50, 66}, 10, Color::White());
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::Star()
{
    Picture p("DropStar", StarSize, StarSize);
    constexpr float inner = 27.0f;
    p.Glow({0, 0}, 72, Color::FromRgb(0xFFF59D, 0.5f), Color::FromRgb(0xFFF59D, 0.0f));
    // An outline star a little larger, then each point as two halves, lit from the upper left.
    for (int i = 0; i < 5; ++i)
    {
        const float tip = 90.0f + 72.0f * static_cast<float>(i);
        // The same kites as in the cup's star, enlarged by 5 at the inner corners and 7 at the
        // tips, so a dark border remains around the coloured halves.
        p.Polygon({{0, 0}, Vector2::FromPolar(inner + 5, tip - 36.0f), Vector2::FromPolar(StarRadius + 7, tip), Vector2::FromPolar(inner + 5, tip + 36.0f)},
                  Color::FromRgb(0xB26A00));
    }
    for (int i = 0; i < 5; ++i)
    {
        const float tip = 90.0f + 72.0f * static_cast<float>(i);
        // The tips at 90 and 162 degrees, the top and upper left ones, get the brighter pair of
        // colours; the other three get the duller pair.
        const bool lit = i == 0 || i == 1;
        // The half on the counter-clockwise side of a tip is the lighter one. The two halves meet
        // along the line from the centre to the tip, which gives the ridge.
        p.Polygon({{0, 0}, Vector2::FromPolar(inner, tip + 36.0f), Vector2::FromPolar(StarRadius, tip)}, lit ? Color::FromRgb(0xFFE766) : Color::FromRgb(0xFFD23F))
            .Polygon({{0, 0}, Vector2::FromPolar(StarRadius, tip), Vector2::FromPolar(inner, tip - 36.0f)}, lit ? Color::FromRgb(0xFFC400) : Color::FromRgb(0xF0A800));
    }
    p.Circle({-12, 16}, 7, Color::White().WithAlpha(0.85f)).Circle({-22, 6}, 3.5f, Color::White().WithAlpha(0.7f));
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::PowerUp(PowerUps::PowerUpType type)
{
    const CapsuleStyle style = StyleOf(type);
    // The number of the type is part of the name, so each type's picture has a different name, and
    // renumbering the enum changes these names.
    Picture p("DropPowerUp" + std::to_string(static_cast<int>(type)), PowerUpWidth, PowerUpHeight);
    // The first capsule lies 3 pixels lower than the second and shows as a dark lower edge. The
    // body is 10 smaller both ways, leaving a 5 pixel rim, and the badge discs of 34 and 30 leave
    // a 4 pixel ring.
    p.Glow({0, 0}, 88, style.Highlight.WithAlpha(0.5f), style.Highlight.WithAlpha(0.0f))
        .Capsule({0, -3}, {168, 94}, style.Outline)
        .Capsule({0, 0}, {168, 94}, style.Outline)
        .Capsule({0, 0}, {158, 84}, style.Body)
        .Capsule({0, 22}, {128, 26}, style.Highlight.WithAlpha(0.55f))
        .Capsule({0, -30}, {110, 12}, style.Outline.WithAlpha(0.25f))
        .Circle({0, 0}, 34, style.Outline)
        .Glow({0, 0}, 30, Color::White(), style.Highlight);
    DrawEmblem(p, type, style.Emblem);
    p.Circle({-58, 20}, 6, Color::White().WithAlpha(0.8f));
    return p.Build();
}

Platform::SpriteShape::Ref DropSprites::EnergyCell()
{
    Picture p("DropEnergyCell", EnergyCellSize, EnergyCellSize);
    p.Glow({0, 0}, 60, Color::FromRgb(0xB2FF59, 0.55f), Color::FromRgb(0x76FF03, 0.0f));
    const auto hexagon = [&p](float radius, Color fill) {
        // Corners every 60 degrees from 90, so the hexagon stands on a point. They are listed in
        // turn around the shape, as Polygon needs.
        p.Polygon({Vector2::FromPolar(radius, 90), Vector2::FromPolar(radius, 150), Vector2::FromPolar(radius, 210), Vector2::FromPolar(radius, 270), Vector2::FromPolar(radius, 330),
                   Vector2::FromPolar(radius, 30)},
                  fill);
    };
    // Largest first, since each hexagon covers the middle of the one before: 42, 37 and 28 leave a
    // dark rim and a mid-green band around the bright core.
    hexagon(42, Color::FromRgb(0x1B5E20));
    hexagon(37, Color::FromRgb(0x43A047));
    hexagon(28, Color::FromRgb(0x76FF03));
    p.Glow({0, 0}, 22, Color::White(), Color::FromRgb(0xCCFF90));
    p.Polygon({{4, 16}, {-9, -2}, {1, -2}}, Color::FromRgb(0x33691E)).Polygon({{-1, 2}, {9, 2}, {-4, -16}}, Color::FromRgb(0x33691E));
    p.Circle({-16, 20}, 4, Color::White().WithAlpha(0.85f));
    return p.Build();
}

}  // namespace Game::Drops
