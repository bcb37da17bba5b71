/*
 * Draws three burst pictures as lists of flat primitives. Each public method starts a local
 * Picture, chains calls that append shapes and ends with Build, which hands the finished shape
 * over as a shared read-only object. The order of the list is the layering, so whatever lies
 * underneath is added first. No state outlives a call.
 */
#include "src/screens/bursts/BurstSprites.h"

#include "platform/core/Math.h"
#include "platform/render/SpritePrimitive.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace Game::Fx
{
namespace
{

using Platform::Color;
using Platform::SpritePrimitive;
using Platform::SpritePrimitiveKind;
using Platform::Vector2;

/// Shapes in picture pixels, origin at the centre, y up.
class Picture final
{
public:
    // The canvas is square, so with the origin at its centre a picture has size / 2 pixels each
    // way: 64 for the heart.
    Picture(std::string name, float size)
    {
        m_shape.Name = std::move(name);
        m_shape.Width = size;
        m_shape.Height = size;
    }

    Picture& Circle(Vector2 centre, float radius, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Circle, fill);
        p.Center = centre;
        p.Radius = radius;
        return *this;
    }
    /// `inner` at the centre fading to `outer` at the edge.
    Picture& Glow(Vector2 centre, float radius, Color inner, Color outer)
    {
        // Circle appends its primitive last, so back() is the one just added and only that one
        // gets the gradient.
        Circle(centre, radius, inner);
        m_shape.Primitives.back().GradientTo = outer;
        return *this;
    }
    /// Convex, in order.
    Picture& Polygon(std::initializer_list<Vector2> points, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Polygon, fill);
        p.Points.assign(points.begin(), points.end());
        return *this;
    }
    Picture& Line(Vector2 from, Vector2 to, float thickness, Color fill)
    {
        SpritePrimitive& p = Add(SpritePrimitiveKind::Line, fill);
        p.Points = {from, to};
        p.Thickness = thickness;
        return *this;
    }

    // Moves the shape out, so this must be the last call on a Picture.
    Platform::SpriteShape::Ref Build() { return std::make_shared<const Platform::SpriteShape>(std::move(m_shape)); }

private:
    SpritePrimitive& Add(SpritePrimitiveKind kind, Color fill)
    {
        SpritePrimitive& p = m_shape.Primitives.emplace_back();
        p.Kind = kind;
        p.Fill = fill;
        return p;
    }

    Platform::SpriteShape m_shape;
};

/// Two lobes and a point, `grow` pixels fatter all round (for the rim drawn under the face).
void HeartShape(Picture& p, float grow, Color fill)
{
    // With grow 5 the lobes reach x = 26 + 35 = 61 and the point y = -54 - 7 = -61, inside the 64
    // pixel half canvas.
    const float lobe = 30.0f + grow;
    p.Circle({-26, 16}, lobe, fill)
        .Circle({26, 16}, lobe, fill)
        .Polygon({{-54 - grow, 8}, {0, -54 - grow * 1.4f}, {54 + grow, 8}, {0, 30}}, fill);
}

}  // namespace

Platform::SpriteShape::Ref BurstSprites::Heart()
{
    Picture p("BurstHeart", HeartSize);
    HeartShape(p, 5.0f, Color::FromRgb(0x8E1020));
    HeartShape(p, 0.0f, Color::FromRgb(0xE8303F));
    // The outer colour is the face's own red at zero alpha, so the shine melts into the face
    // without an edge.
    p.Glow({-8, 4}, 34, Color::FromRgb(0xFF6B76), Color::FromRgb(0xE8303F, 0.0f))
        .Circle({-30, 26}, 10, Color::White().WithAlpha(0.85f))
        .Circle({-42, 10}, 4.5f, Color::White().WithAlpha(0.6f));
    return p.Build();
}

Platform::SpriteShape::Ref BurstSprites::Snowflake()
{
    Picture p("BurstSnowflake", SnowflakeSize);
    const Color ice = Color::FromRgb(0xE8F8FF);
    const Color edge = Color::FromRgb(0x4FC3F7);
    p.Glow({0, 0}, 48, Color::FromRgb(0xB3E5FC, 0.55f), Color::FromRgb(0x81D4FA, 0.0f));
    // Six arms, at 90, 150 and so on to 390 degrees; 450 would repeat the first. All blue strokes
    // go down before any white one, so a later arm's outline cannot cut across an earlier arm's
    // ice.
    for (float angle = 90.0f; angle < 450.0f; angle += 60.0f)
    {
        // A blue outline under every stroke keeps the white crystal readable over a pale sky.
        p.Line({0, 0}, Vector2::FromPolar(40, angle), 9, edge);
        p.Line(Vector2::FromPolar(20, angle), Vector2::FromPolar(20, angle) + Vector2::FromPolar(13, angle + 45.0f), 7, edge);
        p.Line(Vector2::FromPolar(20, angle), Vector2::FromPolar(20, angle) + Vector2::FromPolar(13, angle - 45.0f), 7, edge);
    }
    for (float angle = 90.0f; angle < 450.0f; angle += 60.0f)
    {
        // Ends 2 pixels short of the blue stroke and is 5 thick against 9, which leaves a 2 pixel
        // rim along the sides and at the tip.
        p.Line({0, 0}, Vector2::FromPolar(38, angle), 5, ice);
        p.Line(Vector2::FromPolar(20, angle), Vector2::FromPolar(20, angle) + Vector2::FromPolar(11, angle + 45.0f), 3.5f, ice);
        p.Line(Vector2::FromPolar(20, angle), Vector2::FromPolar(20, angle) + Vector2::FromPolar(11, angle - 45.0f), 3.5f, ice);
    }
    p.Circle({0, 0}, 8, edge).Circle({0, 0}, 5.5f, Color::White());
    return p.Build();
}

Platform::SpriteShape::Ref BurstSprites::FrostStar()
{
    Picture p("BurstFrostStar", FrostStarSize);
    // Two crossed diamonds, each 80 long and 16 wide, make the four points. The tips stay 5 pixels
    // inside the half canvas of 45 and stand 10 clear of the halo.
    const float arm = 40.0f;
    const float waist = 8.0f;
    p.Glow({0, 0}, 30, Color::FromRgb(0xB3E5FC, 0.7f), Color::FromRgb(0x4FC3F7, 0.0f))
        .Polygon({{0, arm}, {waist, 0}, {0, -arm}, {-waist, 0}}, Color::White())
        .Polygon({{-arm, 0}, {0, -waist}, {arm, 0}, {0, waist}}, Color::White())
        .Circle({0, 0}, 6, Color::FromRgb(0xE1F5FE));
    return p.Build();
}

}  // namespace Game::Fx
