#include "src/items/weapons/bullets/BulletPictures.h"

#include "platform/core/Math.h"
#include "platform/render/SpritePrimitive.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace Game::Items::Weapon::Bullet
{
namespace
{
using Platform::Color;
using Platform::SpritePrimitive;
using Platform::SpritePrimitiveKind;
using Platform::Vector2;

constexpr Color White(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }

/// Shapes in picture pixels, origin at the centre, y up (the direction of flight).
class Picture final
{
public:
    Picture(std::string name, float width, float height)
    {
        shape.Name = std::move(name);
        shape.Width = width;
        shape.Height = height;
        shape.PixelsPerUnit = BulletPictures::PixelsPerUnit;
    }

    /// `inner` at the centre fading to `outer` at the edge.
    Picture& Glow(Vector2 centre, float radius, Color inner, Color outer)
    {
        SpritePrimitive& part = Add(SpritePrimitiveKind::Circle, inner);
        part.Center = centre;
        part.Radius = radius;
        part.GradientTo = outer;
        return *this;
    }
    Picture& Circle(Vector2 centre, float radius, Color fill)
    {
        SpritePrimitive& part = Add(SpritePrimitiveKind::Circle, fill);
        part.Center = centre;
        part.Radius = radius;
        return *this;
    }
    Picture& Ring(Vector2 centre, float radius, float thickness, Color fill)
    {
        SpritePrimitive& part = Add(SpritePrimitiveKind::Ring, fill);
        part.Center = centre;
        part.Radius = radius;
        part.Thickness = thickness;
        return *this;
    }
    /// Upright: the rounded ends point along the flight.
    Picture& Capsule(Vector2 centre, Vector2 size, Color fill)
    {
        SpritePrimitive& part = Add(SpritePrimitiveKind::Capsule, fill);
        part.Center = centre;
        part.Size = size;
        return *this;
    }
    Picture& Polygon(std::initializer_list<Vector2> points, Color fill)
    {
        SpritePrimitive& part = Add(SpritePrimitiveKind::Polygon, fill);
        part.Points.assign(points.begin(), points.end());
        return *this;
    }

    Platform::SpriteShape::Ref Build() { return std::make_shared<const Platform::SpriteShape>(std::move(shape)); }

private:
    SpritePrimitive& Add(SpritePrimitiveKind kind, Color fill)
    {
        SpritePrimitive& part = shape.Primitives.emplace_back();
        part.Kind = kind;
        part.Fill = fill;
        return part;
    }

    Platform::SpriteShape shape;
};

/// A glow stretched along the flight from overlapping soft discs: brightest where they overlap, around
/// the bullet's body.
void StretchedGlow(Picture& picture, float radius, float length, float alpha)
{
    const float step = length / 2.0f;
    for (const float y : {-step, 0.0f, step})
        picture.Glow({0.0f, y}, radius, White(alpha), White(0.0f));
}

}  // namespace

// At the classic bullet's scale (1.75) the capsule is about 0.08 x 0.25 world units inside a glow about
// 0.22 x 0.40: a bright dash that still reads as a point of light among the balls.
Platform::SpriteShape::Ref BulletPictures::ClassicBody()
{
    Picture picture("DefaultBulletBody", 56.0f, 96.0f);
    StretchedGlow(picture, 28.0f, 44.0f, 0.26f);
    picture.Capsule({0.0f, 0.0f}, {22.0f, 62.0f}, White(0.55f));
    picture.Capsule({0.0f, 1.0f}, {17.0f, 56.0f}, White(1.0f));
    return picture.Build();
}

Platform::SpriteShape::Ref BulletPictures::ClassicCore()
{
    Picture picture("DefaultBulletCore", 10.0f, 44.0f);
    picture.Capsule({0.0f, 4.0f}, {7.0f, 40.0f}, {1.0f, 1.0f, 1.0f, 0.92f});
    return picture.Build();
}

Platform::SpriteShape::Ref BulletPictures::BoostedBody()
{
    Picture picture("DefaultBulletBoostedBody", 72.0f, 120.0f);
    StretchedGlow(picture, 36.0f, 56.0f, 0.3f);
    picture.Capsule({0.0f, 0.0f}, {30.0f, 80.0f}, White(0.6f));
    picture.Capsule({0.0f, 2.0f}, {23.0f, 72.0f}, White(1.0f));
    return picture.Build();
}

Platform::SpriteShape::Ref BulletPictures::BoostedCore()
{
    Picture picture("DefaultBulletBoostedCore", 14.0f, 58.0f);
    picture.Capsule({0.0f, 6.0f}, {11.0f, 52.0f}, {1.0f, 0.97f, 0.82f, 0.95f});
    return picture.Build();
}

Platform::SpriteShape::Ref BulletPictures::BoostedHeat()
{
    Picture picture("DefaultBulletBoostedHeat", 96.0f, 150.0f);
    const Color ember{1.0f, 0.42f, 0.08f, 0.0f};
    // From the tail (red-orange) to the nose (yellow), in small steps so the halo reads as one flame.
    picture.Glow({0.0f, -30.0f}, 42.0f, {1.0f, 0.45f, 0.1f, 0.32f}, ember);
    picture.Glow({0.0f, -10.0f}, 42.0f, {1.0f, 0.55f, 0.14f, 0.32f}, ember);
    picture.Glow({0.0f, 10.0f}, 38.0f, {1.0f, 0.68f, 0.2f, 0.3f}, ember);
    picture.Glow({0.0f, 30.0f}, 32.0f, {1.0f, 0.85f, 0.35f, 0.28f}, ember);
    return picture.Build();
}

Platform::SpriteShape::Ref BulletPictures::PlasmaOrb()
{
    Picture picture("PlasmaOrb", 200.0f, 200.0f);
    picture.Glow({0.0f, 0.0f}, 100.0f, {0.45f, 1.0f, 0.35f, 0.55f}, {0.2f, 1.0f, 0.2f, 0.0f});
    picture.Circle({0.0f, 0.0f}, 62.0f, {0.35f, 0.95f, 0.3f, 1.0f});
    picture.Glow({0.0f, 0.0f}, 58.0f, {0.95f, 1.0f, 0.9f, 1.0f}, {0.5f, 1.0f, 0.4f, 1.0f});
    picture.Circle({-18.0f, 20.0f}, 14.0f, White(0.8f));
    return picture.Build();
}

Platform::SpriteShape::Ref BulletPictures::Pellet()
{
    Picture picture("Pellet", 60.0f, 60.0f);
    picture.Glow({0.0f, 0.0f}, 30.0f, {1.0f, 0.8f, 0.35f, 0.5f}, {1.0f, 0.55f, 0.1f, 0.0f});
    picture.Circle({0.0f, 0.0f}, 15.0f, {1.0f, 0.78f, 0.3f, 1.0f});
    picture.Circle({-4.0f, 4.0f}, 6.0f, White(0.9f));
    return picture.Build();
}

// Teeth first (triangles pointing out), the blade over their roots, then a ring and the hub.
Platform::SpriteShape::Ref BulletPictures::SawBlade(const Color& blade, const Color& hub)
{
    Picture picture("SawBlade", 160.0f, 160.0f);
    constexpr int Teeth = 10;
    constexpr float Inner = 58.0f;
    constexpr float Tip = 80.0f;
    constexpr float HalfWidth = 0.22f;  // radians either side of a tooth's centre line at its root
    for (int i = 0; i < Teeth; ++i)
    {
        const float a = 2.0f * Platform::Mathf::Pi * static_cast<float>(i) / Teeth;
        // A swept tooth: its tip leans forward in the turn.
        picture.Polygon({{Inner * std::cos(a - HalfWidth), Inner * std::sin(a - HalfWidth)},
                         {Tip * std::cos(a + 0.12f), Tip * std::sin(a + 0.12f)},
                         {Inner * std::cos(a + HalfWidth), Inner * std::sin(a + HalfWidth)}},
                        blade);
    }
    picture.Circle({0.0f, 0.0f}, 62.0f, blade);
    picture.Ring({0.0f, 0.0f}, 46.0f, 6.0f, {0.0f, 0.0f, 0.0f, 0.25f});
    picture.Circle({0.0f, 0.0f}, 20.0f, hub);
    picture.Circle({0.0f, 0.0f}, 8.0f, {0.15f, 0.15f, 0.18f, 1.0f});
    return picture.Build();
}

}  // namespace Game::Items::Weapon::Bullet
